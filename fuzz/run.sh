#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a set time on all cores.
#   $1  the fuzz build folder (cmake -DPOWERSTUDIES_FUZZ=ON, clang)
#   $2  seconds per target (default 60)
#   FUZZ_JOBS     parallel fuzzing processes (default: the number of cores)
#   FUZZ_TARGETS  the targets to run (default: every fuzz_* program built)
# New inputs that find new coverage go to <build>/fuzz-corpus/<target>/; a
# crash or failed invariant leaves its reproducer in fuzz/findings/<target>/
# and makes the script fail once every target has run. A reproducer that
# appears while libFuzzer's exit status is 0 counts too: the merges of the
# fork mode run inputs in fresh processes and pass over those that crash.
set -u
build=$(cd "$1" && pwd)
seconds=${2:-60}
fuzz=$(cd "$(dirname "$0")" && pwd)
jobs=${FUZZ_JOBS:-$(nproc)}
. "$fuzz/targets.sh"
targets=${FUZZ_TARGETS:-$(fuzz_targets "$build")} || exit 2
status=0
for target in $targets; do
  work="$build/fuzz-corpus/$target"
  findings="$fuzz/findings/$target"
  log="$build/fuzz-$target.log"
  mkdir -p "$work" "$findings"
  before=$(ls "$findings" | wc -l)
  dict=()
  fuzz_dictionary "$fuzz" "$target" "$build/fuzz-$target.dict" && dict=(-dict="$build/fuzz-$target.dict")
  "$build/bin/fuzz_$target" -fork="$jobs" -max_total_time="$seconds" -timeout=20 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" "${dict[@]}" \
    "$work" "$fuzz/corpus/$target" >"$log" 2>&1
  rc=$?
  executions=$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#')
  coverage=$(grep -oE 'cov: [0-9]+' "$log" | tail -1)
  after=$(ls "$findings" | wc -l)
  echo "$target: ${executions:-0} executions, $coverage, status $rc," \
    "$((after - before)) new reproducers (log $log)"
  if [ $rc -ne 0 ] || [ "$after" -ne "$before" ]; then
    status=1
    ls "$findings"/* 2>/dev/null | sed 's/^/  reproducer: /'
  fi
done
exit $status
