#!/usr/bin/env bash
# gridflow --contingencies on IEEE 30 and 118 against the reference load flow
# of reference_flow.py, outage by outage (reference_outages.py); then the
# CSV of one thread against that of several, and the shards 0/3, 1/3, 2/3
# put together against the CSV of one run.
#   $1  the gridflow program   $2  the folder of the cases
set -u
gridflow=$1
cases=$(cd "$2" && pwd)
here=$(dirname "$0")
if ! /usr/bin/python3 -c 'import scipy.sparse.csgraph' >/dev/null 2>&1; then
  echo "SciPy is not installed (Debian package python3-scipy): skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
for name in case30 case118; do
  csv="$work/$name.csv"
  if ! "$gridflow" --contingencies "$cases/$name.m" --results "$csv" >/dev/null; then
    echo "$name: gridflow --contingencies failed"
    fail=1
    continue
  fi
  (cd "$here" && /usr/bin/python3 reference_outages.py "$cases/$name.m" "$csv") || fail=1
done

one="$work/case118.csv"
for threads in 2 5; do
  "$gridflow" --contingencies "$cases/case118.m" --threads "$threads" --results "$work/t.csv" \
    >/dev/null && cmp -s "$one" "$work/t.csv" ||
    { echo "case118: the CSV on $threads threads differs from the CSV on all cores"; fail=1; }
done
for k in 0 1 2; do
  "$gridflow" --contingencies "$cases/case118.m" --shard "$k/3" --threads 1 \
    --results "$work/shard$k.csv" >/dev/null || { echo "shard $k/3 failed"; fail=1; }
done
{
  head -n 1 "$work/shard0.csv"
  tail -q -n +2 "$work/shard0.csv" "$work/shard1.csv" "$work/shard2.csv" | sort -t, -k1,1n
} >"$work/shards.csv"
cmp -s "$one" "$work/shards.csv" || { echo "case118: the shards together differ from one run"; fail=1; }
[ $fail -eq 0 ] && echo "every outage agrees with the reference"
exit $fail
