#!/usr/bin/env bash
# The phases of gridflow --solve on the large shared cases: for each case the
# median over RUNS runs of each phase's time as the program's --timings
# gives it (read, build the network, analyse the Jacobian, the iterations,
# write the summary and the --results file) and the iteration count.
#   bench/solve_phases.sh [BIN_DIR [CASES_DIR [RUNS]]]
#   defaults: build/bin, ../shared/data/cases beside the source tree, 21
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-$bench/../build/bin}" && pwd)
cases=${2:-$bench/../../shared/data/cases}
runs=${3:-21}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%-18s %6s %8s %8s %8s %10s %8s %8s\n' case iters read build analyse iterations write total
for name in case2869pegase case9241pegase case_ACTIVSg2000; do
  for ((i = 0; i < runs; i++)); do
    "$bin/gridflow" --solve "$cases/$name.m" --results "$work/r.json" --timings 2>&1 >/dev/null |
      grep '^timings:'
  done >"$work/$name.times"
  # timings: read R ms, build B ms, analyse A ms, iterations I ms (N), solve
  # in all S ms, write W ms, total T ms
  median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
  field() { awk -v f="$1" '{ print $f }' "$work/$name.times" | tr -d '(),' | median; }
  printf '%-18s %6s %8.2f %8.2f %8.2f %10.2f %8.2f %8.2f\n' "$name" "$(field 14)" "$(field 3)" \
    "$(field 6)" "$(field 9)" "$(field 12)" "$(field 21)" "$(field 24)"
done
echo "(milliseconds, the median of $runs runs each)"
