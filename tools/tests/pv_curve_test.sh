#!/usr/bin/env bash
# pv-curve: the 5-bus network through the real gridflow ($GRIDFLOW), where the
# table must start at the file's 165 MW and rise in steps of 5 % (8.25 MW);
# a stand-in gridflow whose runs fail above a chosen load, with each of the
# two endings of a failed Newton-Raphson run; and the refusals.
. "$(dirname "$0")/lib.sh"
tool=$tools/pv-curve
source_dir=$(cd "$tools/.." && pwd)
[ -n "${GRIDFLOW:-}" ] || { echo "GRIDFLOW is not set"; exit 1; }

cp "$source_dir/examples/fivebus.dat" "$scratch/fivebus.dat"
(cd "$scratch" && "$tool" fivebus.dat >table.txt 2>err.txt) || problem "5-bus: $(cat "$scratch/err.txt")"
check_png "$scratch/fivebus-pv-curve.png"
awk '
  NR == 1 { if ($1 != "Load" || NF != 7) print "heading: " $0; next }
  /^Last solved point:/ { last = $4 + 0; failed = $7 + 0; done = 1; next }
  /^Chart:/ { next }
  {
    ++rows
    if (NF != 6) print "row " rows ": " NF " fields"
    want = 165 * (1 + (rows - 1) * 0.05)
    if ($1 - want > 0.006 || want - $1 > 0.006) print "row " rows ": load " $1 ", expected " want
    if ($2 != "1.0600") print "row " rows ": the swing bus at " $2
    if (rows > 1 && $6 + 0 >= v5) print "row " rows ": bus 5 does not fall"
    v5 = $6 + 0; load = $1 + 0
  }
  END {
    if (!done) print "no last solved point"
    if (rows < 10) print "only " rows " rows"
    if (last != load) print "last solved " last ", last row " load
    if (failed - last < 8.24 || failed - last > 8.26) print "failed step " failed " not one step on"
  }' "$scratch/table.txt" >"$scratch/bad.txt"
[ ! -s "$scratch/bad.txt" ] || problem "5-bus table: $(head -n 3 "$scratch/bad.txt" | tr '\n' ';')"
grep -q '^Chart: fivebus-pv-curve.png (buses 5 4 3)$' "$scratch/table.txt" ||
  problem "5-bus weakest buses: $(tail -n 1 "$scratch/table.txt")"

# The stand-in: 100 MW in the file, runs above 120 MW fail; steps of 5 MW.
export FAKE_LOAD=100 FAKE_LIMIT=120
printf 'stand-in network\n' >"$scratch/fake.dat"
for ending in " Newton-Raphson run reached its iteration limit without converging" \
              " Newton-Raphson run stopped in iteration 4: singular Jacobian block at bus 3" \
              "The maximum P mismatch is      0.0450"; do
  FAKE_FAILURE=$ending GRIDFLOW=$tools/tests/fake-gridflow \
    "$tool" "$scratch/fake.dat" "$scratch/fake.png" >"$scratch/fake.txt" 2>&1
  loads=$(awk '$1 ~ /^[0-9]/ { printf "%s ", $1 }' "$scratch/fake.txt")
  expect_output "ending '$ending': loads" "$loads" "100.00 105.00 110.00 115.00 120.00 "
  grep -q "^Last solved point: 120.00 MW; at 125.00 MW: " "$scratch/fake.txt" ||
    problem "ending '$ending': $(grep Last "$scratch/fake.txt")"
  grep -q '^Chart: .* (buses 3 2 1)$' "$scratch/fake.txt" || problem "ending '$ending': weakest buses"
  check_png "$scratch/fake.png"
done
FAKE_FAILURE=x FAKE_LIMIT=1000 PV_STEP=10 PV_MAX_STEPS=4 GRIDFLOW=$tools/tests/fake-gridflow \
  "$tool" "$scratch/fake.dat" "$scratch/fake.png" >"$scratch/fake.txt" 2>&1
loads=$(awk '$1 ~ /^[0-9]/ { printf "%s ", $1 }' "$scratch/fake.txt")
expect_output "step limit: loads" "$loads" "100.00 110.00 120.00 130.00 "

: >"$scratch/empty.dat"
printf '5-bus\nwith a letter\n5\n2\nseven\n' >"$scratch/letter.dat"
refuses "missing network" pv-curve "$scratch/none.dat" "$scratch/refused.png"
refuses "empty network" pv-curve "$scratch/empty.dat" "$scratch/refused.png"
refuses "letter in a count" pv-curve "$scratch/letter.dat" "$scratch/refused.png"
FAKE_FAILURE=" Newton-Raphson run stopped in iteration 2: singular Jacobian block at bus 2" FAKE_LIMIT=50 \
  GRIDFLOW=$tools/tests/fake-gridflow refuses "fails at its own load" pv-curve "$scratch/fake.dat" "$scratch/refused.png"
case $last_error in *"singular Jacobian block at bus 2"*) ;; *) problem "own load message: $last_error" ;; esac
FAKE_LOAD=0 GRIDFLOW=$tools/tests/fake-gridflow FAKE_FAILURE=x \
  refuses "no load" pv-curve "$scratch/fake.dat" "$scratch/refused.png"
PV_STEP=0 refuses "step of 0 %" pv-curve "$scratch/fivebus.dat" "$scratch/refused.png"
GRIDFLOW=$scratch/none refuses "no gridflow" pv-curve "$scratch/fivebus.dat" "$scratch/refused.png"
finish
