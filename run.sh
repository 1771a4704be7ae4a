#!/usr/bin/env bash
# Installs what is missing, builds, and starts the launcher's picture map.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh default
launcher=build/suite/start/start
if [ ! -x "$launcher" ]; then
  echo "The launcher is not built yet; nothing to start."
  exit 0
fi
cd "$(dirname "$launcher")"
exec ./start
