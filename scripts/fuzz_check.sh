#!/usr/bin/env bash
# Builds every fuzz target and runs each for a few seconds on its seeds and
# kept findings; any finding fails. Usage: fuzz_check.sh [seconds per target]
# (FUZZ_JOBS targets at a time, default all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-3}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
bash scripts/fuzz_build.sh "$scratch/seeds"

check() {
  local name="$1" length="$2"
  mkdir -p "$scratch/$name/corpus" "$scratch/$name/findings"
  if build-fuzz/fuzz/"fuzz_$name" -max_total_time="$seconds" -max_len="$length" \
      -rss_limit_mb=512 -malloc_limit_mb=512 -timeout=1 \
      -artifact_prefix="$scratch/$name/findings/" \
      "$scratch/$name/corpus" "$scratch/seeds/$name" $(ls -d "fuzz/regressions/$name" 2>/dev/null) \
      >"$scratch/$name/log" 2>&1; then
    echo "fuzz $name: $(grep -o 'Done [0-9]* runs' "$scratch/$name/log" | tail -1)"
  else
    echo "fuzz $name: FINDING"
    tail -40 "$scratch/$name/log"
    mkdir -p build-fuzz/findings && cp -r "$scratch/$name/findings" "build-fuzz/findings/$name"
    return 1
  fi
}
export -f check
export scratch seconds

build-fuzz/fuzz/zephra_fuzz_replay --list |
  xargs -P "${FUZZ_JOBS:-$(nproc)}" -L 1 bash -c 'check "$0" "$1"'
