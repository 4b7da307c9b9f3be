#!/usr/bin/env bash
# Runs fuzz targets for a longer budget, resuming from the corpus each keeps
# in build-fuzz/work/<target>/ across runs.
#   fuzz_run.sh <executions> <seconds> [target ...]
# Each target stops after <executions> inputs or <seconds>, whichever comes
# first; FUZZ_JOBS targets run at a time (default all cores). An input may
# take FUZZ_TIMEOUT seconds (default 1; more on a machine busy with other
# work, where a starved run would report its wait as a hang). Prints each
# target's executions and inputs a second in this run, and its executions
# in all runs so far; a finding is kept in build-fuzz/work/<target>/findings/
# and makes the script fail. Each run reads its seeds from a folder of its
# own, so runs may start at once, for other targets or the same.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
  echo "usage: $0 <executions> <seconds> [target ...]" >&2
  exit 2
fi
executions="$1"
seconds="$2"
shift 2
seeds="$(mktemp -d)"
trap 'rm -rf "$seeds"' EXIT
bash scripts/fuzz_build.sh "$seeds" >/dev/null

run() {
  local name="$1" length="$2"
  local work="build-fuzz/work/$name"
  mkdir -p "$work/corpus" "$work/findings"
  local status=ok
  local log
  log="$(mktemp "$work/log.XXXXXX")"
  build-fuzz/fuzz/"fuzz_$name" -runs="$executions" -max_total_time="$seconds" -max_len="$length" \
    -rss_limit_mb=512 -malloc_limit_mb=512 -timeout="${FUZZ_TIMEOUT:-1}" -print_final_stats=1 \
    -artifact_prefix="$work/findings/" \
    "$work/corpus" "$seeds/$name" $(ls -d "fuzz/regressions/$name" 2>/dev/null) \
    >"$log" 2>&1 || status=FINDING
  local done rate
  done="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)"
  rate="$(awk '/stat::average_exec_per_sec:/ {print $2}' "$log")"
  mv "$log" "$work/log"
  # Runs of one target at once add to its count one after another.
  (
    flock 8
    local total=$(( $(cat "$work/executions" 2>/dev/null || echo 0) + done ))
    echo "$total" >"$work/executions"
    printf '%-24s %12d executions this run (%6d/s) %14d in all  %s\n' "$name" "$done" "${rate:-0}" "$total" "$status"
  ) 8>"$work/.count-lock"
  [ "$status" = ok ]
}
export -f run
export executions seconds seeds

build-fuzz/fuzz/zephra_fuzz_replay --list |
  if [ $# -gt 0 ]; then grep -E "^($(IFS='|'; echo "$*")) "; else cat; fi |
  xargs -P "${FUZZ_JOBS:-$(nproc)}" -L 1 bash -c 'run "$0" "$1"'
