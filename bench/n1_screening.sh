#!/usr/bin/env bash
# The N-1 screening of gridflow --contingencies on two large shared cases:
# for each, the whole process's time (the median of RUNS runs), on one
# thread and on every core, as seconds and outages a second.
#   bench/n1_screening.sh [BIN_DIR [CASES_DIR [RUNS]]]
#   defaults: build/bin, ../shared/data/cases beside the source tree, 5
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-$bench/../build/bin}" && pwd)
cases=${2:-$bench/../../shared/data/cases}
runs=${3:-5}
cores=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The median wall time of RUNS screenings of case $1 on $2 threads, seconds.
seconds() {
  for ((i = 0; i < runs; i++)); do
    local start end
    start=$(date +%s.%N)
    "$bin/gridflow" --contingencies "$cases/$1.m" --threads "$2" --results "$work/r.csv" >/dev/null
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
  done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

printf '%-18s %8s %8s %10s %8s %10s\n' case outages "1 thread" "a second" "$cores cores" "a second"
for name in case2869pegase case_ACTIVSg2000; do
  one=$(seconds "$name" 1)
  all=$(seconds "$name" "$cores")
  outages=$(($(wc -l <"$work/r.csv") - 1))
  awk -v n="$name" -v o="$outages" -v one="$one" -v all="$all" \
    'BEGIN { printf "%-18s %8d %7.2fs %10.0f %7.2fs %10.0f\n", n, o, one, o / one, all, o / all }'
done
echo "(the whole process, reading and writing included; the median of $runs runs each)"
