#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a set time on all cores.
#   $1  the fuzz build folder (cmake -DPOWERSTUDIES_FUZZ=ON, clang)
#   $2  seconds per target (default 60)
#   FUZZ_JOBS     parallel fuzzing processes in all (default: the number of cores)
#   FUZZ_AT_ONCE  targets fuzzed at the same time, sharing FUZZ_JOBS (default:
#                 one for every 4 jobs), so that many targets take less time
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
at_once=${FUZZ_AT_ONCE:-$((jobs / 4))}
[ "$at_once" -ge 1 ] || at_once=1
workers=$((jobs / at_once))
[ "$workers" -ge 1 ] || workers=1
. "$fuzz/targets.sh"
targets=${FUZZ_TARGETS:-$(fuzz_targets "$build")} || exit 2

# fuzz_one TARGET: fuzzes it, prints its line, and leaves "failed" in
# <build>/fuzz-TARGET.status when it failed.
fuzz_one() {
  local target=$1
  local work="$build/fuzz-corpus/$target" findings="$fuzz/findings/$target"
  local log="$build/fuzz-$target.log" status_file="$build/fuzz-$target.status"
  mkdir -p "$work" "$findings"
  rm -f "$status_file"
  local before rc executions coverage after dict=()
  before=$(ls "$findings" | wc -l)
  fuzz_dictionary "$fuzz" "$target" "$build/fuzz-$target.dict" &&
    dict=(-dict="$build/fuzz-$target.dict")
  "$build/bin/fuzz_$target" -fork="$workers" -max_total_time="$seconds" -timeout=20 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" "${dict[@]}" \
    "$work" "$fuzz/corpus/$target" >"$log" 2>&1
  rc=$?
  executions=$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#')
  coverage=$(grep -oE 'cov: [0-9]+' "$log" | tail -1)
  after=$(ls "$findings" | wc -l)
  local line="$target: ${executions:-0} executions, $coverage, status $rc,"
  line+=" $((after - before)) new reproducers (log $log)"
  if [ $rc -ne 0 ] || [ "$after" -ne "$before" ]; then
    echo failed >"$status_file"
    line+=$'\n'$(ls "$findings"/* 2>/dev/null | sed 's/^/  reproducer: /')
  fi
  echo "$line"
}

# First, that a finding made under a session's limits is kept whole.
"$fuzz/limits_check.sh" "$build" || exit 1

running=0
for target in $targets; do
  if [ $running -ge "$at_once" ]; then
    wait -n
    running=$((running - 1))
  fi
  fuzz_one "$target" &
  running=$((running + 1))
done
wait
status=0
for target in $targets; do
  [ -f "$build/fuzz-$target.status" ] && status=1
done
exit $status
