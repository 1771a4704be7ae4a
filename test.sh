#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Exits non-zero on any failure.
# Usage: ./test.sh [preset]   (default, or sanitize)
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-default}
scripts/setup.sh "$preset"
ctest --preset "$preset"
