#!/usr/bin/env bash
# Installs the Debian packages the suite needs (only those missing), then configures and builds.
# Usage: scripts/setup.sh [preset]   (preset: default or sanitize)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
  libxcb1-dev libsdl2-dev libsdl2-mixer-dev libfluidsynth-dev fluid-soundfont-gm
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-cns11643-kai fonts-arphic-ukai fonts-arphic-uming fonts-liberation fonts-ebgaramond fonts-urw-base35
  qt6-translations-l10n espeak-ng unicode-data
  xvfb xauth openbox x11-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

preset=${1:-default}
builddir=build
[ "$preset" = default ] || builddir=build-$preset
# Configure every time (quick with a cache): new program folders are picked up.
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
