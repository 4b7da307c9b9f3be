#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and sanitizers into
# build-fuzz/ and writes each target's seeds to build-fuzz/seeds/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh build-fuzz -DZEPHRA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
rm -rf build-fuzz/seeds
ASAN_OPTIONS=detect_leaks=0 build-fuzz/fuzz/zephra_fuzz_replay --seeds build-fuzz/seeds
