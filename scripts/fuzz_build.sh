#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and sanitizers into
# build-fuzz/; given a folder, writes each target's seeds to <folder>/<target>/.
#   fuzz_build.sh [seed folder]
# Runs started at once build one after another (a lock on build-fuzz), and
# each reads its seeds from a folder of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build-fuzz
exec 9>build-fuzz/.build-lock
flock 9
bash scripts/build.sh build-fuzz -DZEPHRA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
if [ $# -gt 0 ]; then
  ASAN_OPTIONS=detect_leaks=0 build-fuzz/fuzz/zephra_fuzz_replay --seeds "$1"
fi
