#!/usr/bin/env bash
# Builds the game and runs it. Options pass through: ./run.sh --help,
# ./run.sh --headless --script S, ./run.sh --window 1920x1080 ...
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
BUILD=${NF_BUILD_DIR:-build}
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$BUILD" --target ninefronts -j"$(nproc)" >&2
exec "$BUILD/ninefronts" "$@"
