#!/usr/bin/env bash
# Sets up, builds and runs the game headless; arguments go to bikegame (try --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
echo "building bikegame ..." >&2
"$root/scripts/build.sh" >/dev/null
exec "${BUILD_DIR:-$root/build}/bikegame" "$@"
