#!/usr/bin/env bash
# Runs fuzz targets for a longer budget, resuming from the corpus each keeps
# in build-fuzz/work/<target>/ across runs.
#   fuzz_run.sh <executions> <seconds> [target ...]
# Each target stops after <executions> inputs or <seconds>, whichever comes
# first; FUZZ_JOBS targets run at a time (default all cores). An input may
# take FUZZ_TIMEOUT seconds (default 1; more on a machine busy with other
# work, where a starved run would report its wait as a hang). Prints each
# target's executions and inputs a second in this run, and its executions
# in all runs so far, which build-fuzz/exec_counts.tsv keeps (target,
# executions, inputs a second of the last run, its date). The rate counts the
# fuzzer's processor time after its start-up, not the wall clock, so it stays
# a core's rate on a machine shared with other work (run under `nice -n 19`
# there). A finding
# is kept in build-fuzz/work/<target>/findings/ and makes the script fail.
# Each run reads its seeds from a folder of its own, so runs may start at
# once, for other targets or the same.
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
counts="$PWD/build-fuzz/exec_counts.tsv"

run() {
  local name="$1" length="$2"
  local work="build-fuzz/work/$name"
  mkdir -p "$work/corpus" "$work/findings"
  local status=ok
  local log
  log="$(mktemp "$work/log.XXXXXX")"
  local TIMEFORMAT='%U %S'
  # The start-up (building the image) is timed apart and left out of the rate.
  local empty
  empty="$(mktemp -d)"
  { time build-fuzz/fuzz/"fuzz_$name" -runs=0 "$empty" >/dev/null 2>&1; } 2>"$log.start"
  rm -rf "$empty"
  { time build-fuzz/fuzz/"fuzz_$name" -runs="$executions" -max_total_time="$seconds" -max_len="$length" \
      -rss_limit_mb=512 -malloc_limit_mb=512 -timeout="${FUZZ_TIMEOUT:-1}" -print_final_stats=1 \
      -artifact_prefix="$work/findings/" \
      "$work/corpus" "$seeds/$name" $(ls -d "fuzz/regressions/$name" 2>/dev/null) \
      >"$log" 2>&1 || status=FINDING; } 2>"$log.cpu"
  local done rate
  done="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)"
  rate="$(awk -v done="$done" 'NR == 1 { start = $1 + $2 } NR == 2 { cpu = $1 + $2 - start }
                               END { printf "%d", (cpu > 0 ? done / cpu : 0) }' "$log.start" "$log.cpu")"
  mv "$log" "$work/log"
  rm -f "$log.start" "$log.cpu"
  # Runs at once add to the counts one after another.
  (
    flock 8
    local before total
    before="$(awk -F '\t' -v n="$name" '$1 == n { print $2 }' "$counts" 2>/dev/null)"
    # Counts of runs before the table are in the target's folder.
    total=$(( ${before:-$(cat "$work/executions" 2>/dev/null || echo 0)} + done ))
    { awk -F '\t' -v n="$name" '$1 != n' "$counts" 2>/dev/null || true
      printf '%s\t%d\t%d\t%s\n' "$name" "$total" "$rate" "$(date -u +%Y-%m-%dT%H:%MZ)"; } | sort >"$counts.new"
    mv "$counts.new" "$counts"
    rm -f "$work/executions"
    printf '%-24s %12d executions this run (%6d/s a core) %14d in all  %s\n' "$name" "$done" "$rate" "$total" "$status"
  ) 8>"build-fuzz/.count-lock"
  [ "$status" = ok ]
}
export -f run
export executions seconds seeds counts

build-fuzz/fuzz/zephra_fuzz_replay --list |
  if [ $# -gt 0 ]; then grep -E "^($(IFS='|'; echo "$*")) "; else cat; fi |
  xargs -P "${FUZZ_JOBS:-$(nproc)}" -L 1 bash -c 'run "$0" "$1"'
