#!/usr/bin/env bash
# Installs what is missing, builds, and starts the launcher's picture map.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh default
launcher=build/suite/start/start
if [ ! -x "$launcher" ]; then
  echo "run.sh: the launcher was not built ($launcher is missing); see the build output above." >&2
  exit 1
fi
cd "$(dirname "$launcher")"
exec ./start
