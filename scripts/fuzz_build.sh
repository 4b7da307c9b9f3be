#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and sanitizers into
# build-fuzz/ and writes each target's seeds to build-fuzz/seeds/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEPHRA_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz
rm -rf build-fuzz/seeds
ASAN_OPTIONS=detect_leaks=0 build-fuzz/fuzz/zephra_fuzz_replay --seeds build-fuzz/seeds
