#!/usr/bin/env bash
# gridflow --solve on the shared cases against the reference load flow of
# reference_flow.py: every voltage to 1e-6 pu and angle to 1e-5 degree from
# the case's own start; IEEE 14 against its published solution; the
# reactive-limit rule's final state of --q-limits on the larger cases.
#   $1  the gridflow program   $2  the folder of the shared cases
set -u
gridflow=$1
cases=$2
here=$(dirname "$0")
if ! /usr/bin/python3 -c 'import scipy.sparse.linalg' >/dev/null 2>&1; then
  echo "SciPy is not installed (Debian package python3-scipy): skipped"
  exit 77
fi
if [ ! -f "$cases/case9241pegase.m" ]; then
  echo "the shared cases are not in $cases: skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

# Runs gridflow --solve on case $1 with the options that follow; its
# results in $work/$1.json.
solve() {
  local name=$1
  shift
  if ! "$gridflow" --solve "$cases/$name.m" --results "$work/$name.json" "$@" >/dev/null; then
    echo "$name: gridflow --solve $* failed"
    fail=1
    return 1
  fi
}

for name in case9 case14 case30 case39 case57 case118 case300 case1354pegase case2869pegase \
  case9241pegase case_ACTIVSg2000; do
  solve "$name" && { /usr/bin/python3 "$here/reference_flow.py" "$cases/$name.m" "$work/$name.json" || fail=1; }
done
# The IEEE 14-bus case in the Common Data Format solves as its MATPOWER file.
if "$gridflow" --solve "$here/../../gridflow/standard_cases/ieee14cdf.txt" \
  --results "$work/ieee14cdf.json" >/dev/null; then
  /usr/bin/python3 "$here/reference_flow.py" "$cases/case14.m" "$work/ieee14cdf.json" || fail=1
else
  echo "ieee14cdf.txt: gridflow --solve failed"
  fail=1
fi
# The fast-decoupled method reaches the same solution.
for name in case118 case2869pegase; do
  solve "$name" --method fd --tolerance 1e-10 &&
    { /usr/bin/python3 "$here/reference_flow.py" "$cases/$name.m" "$work/$name.json" || fail=1; }
done
# The case file holds the published solution of the IEEE 14-bus case (three
# decimals of a pu, two of a degree), which its own program's looser stop
# left up to 0.0014 pu and 0.02 degree from the exact one.
solve case14 && { /usr/bin/python3 "$here/reference_flow.py" "$cases/case14.m" "$work/case14.json" \
  --published 0.002 0.03 || fail=1; }
for name in case118 case300 case2869pegase; do
  solve "$name" --q-limits &&
    { /usr/bin/python3 "$here/reference_flow.py" "$cases/$name.m" "$work/$name.json" --q-limit-rule || fail=1; }
done
[ $fail -eq 0 ] && echo "every case agrees with the reference"
exit $fail
