#!/usr/bin/env bash
# Builds everything and runs the whole test suite, then builds the fuzz
# targets of the file readers and runs each for a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
(cd build && ctest --output-on-failure --timeout 300 -j "$(nproc)")
bash scripts/fuzz_check.sh
