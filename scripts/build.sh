#!/usr/bin/env bash
# Configures and builds into BUILD_DIR (default build/); SANITIZE=1 builds with ASan and UBSan.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
sanitize=OFF
[ "${SANITIZE:-0}" = 1 ] && sanitize=ON
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DBIKEGAME_SANITIZE=$sanitize ${CMAKE_ARGS:-} >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)"
