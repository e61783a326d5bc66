#!/usr/bin/env bash
# Replays every example of this folder (as demo.sh does) and checks what its
# note says it shows, against figures worked by hand or published:
#   check.sh BIN_DIR
set -u
bin=$(cd "${1:?usage: check.sh BIN_DIR}" && pwd)
examples=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$examples"/*.dat "$work"/
cd "$work" || exit 1
failures=0
problem() { echo "FAIL: $*"; failures=$((failures + 1)); }

for keys in "$examples"/{gridflow,opsched,linopt}_*.keys; do
  name=$(basename "$keys" .keys)
  program=${name%%_*}
  timeout 60 "$bin/$program" <"$keys" >"$name.out" 2>&1 || problem "$name: exit status $?"
  grep -q 'error on line' "$name.out" && problem "$name: a file error"
done
has() { grep -qF -- "$2" "$1.out" || problem "$1: no line with '$2'"; }

# gridflow
# The bundled case9.dat is what --import makes of case9.m now, and it solves
# to MATPOWER's published solution of the case.
cp "$examples/case9.m" .
"$bin/gridflow" --import case9.m -o fresh9.dat 2>import9.err || problem "case9.m: --import status $?"
cmp -s fresh9.dat "$examples/case9.dat" || problem "case9.dat is not what --import case9.m writes"
grep -qx "case9.m: no problems found" import9.err || problem "case9.m: $(cat import9.err)"
has gridflow_case9 "   1 1.0400  0.000    0.00    0.00   71.64   27.05 "
has gridflow_case9 "  Total I2R Mw losses    =    4.64"
has gridflow_fivebus " Gen 2 at max var limit"
has gridflow_fivebus "  Mw load                =  330.00"
[ -f fivebus.txt ] || problem "gridflow_fivebus: fivebus.txt not written"
has gridflow_ieee14 "  Mw load                =  259.00"
has gridflow_ieee14 "  Mvar load              =   73.50"
[ -f ieee14.txt ] || problem "gridflow_ieee14: ieee14.txt not written"
order=$(grep -o 'Gen [0-9] at m.. var limit' gridflow_var_limits.out | tr '\n' ';')
[ "$order" = "Gen 2 at max var limit;Gen 3 at min var limit;" ] ||
  problem "gridflow_var_limits: limit messages $order"
# Released: Hill (bus 2, limits -30 and 10 Mvar) ends inside its limits, at
# a magnitude other than its scheduled 1.06.
awk '$1 == 2 && $2 ~ /^[01]\.[0-9]+$/ { found = 1
       if (!($7 > -30 && $7 < 10) || $2 == "1.0600") print "bus 2: " $0 }
     END { if (!found) print "no report line of bus 2" }' gridflow_var_limits.out >bad.txt
[ -s bad.txt ] && problem "gridflow_var_limits: $(cat bad.txt)"

# opsched
has opsched_two_unit "TOTAL COST = 481.00 R"
[ "$(grep -c 'THERE IS NO SOLUTION' opsched_no_solution.out)" -eq 1 ] ||
  problem "opsched_no_solution: not exactly one THERE IS NO SOLUTION"
has opsched_no_solution "TOTAL COST = 24600.00 R"
[ "$(grep -c 'TOTAL COST' opsched_six_unit.out)" -eq 2 ] || problem "opsched_six_unit: not two schedules"
# The last schedule of the six-unit study keeps every minimum up and down
# time of six_unit.dat, and the units on in each period can carry its load.
awk -v name=opsched_six_unit '
  FNR == NR {
    if (FNR == 3) units = $1
    else if (FNR > 3 && FNR <= 3 + 4 * units) {
      u = int((FNR - 4) / 4) + 1; r = (FNR - 4) % 4
      if (r == 1) { lo[u] = $1; hi[u] = $2 }
      if (r == 3) { up[u] = $1; down[u] = $2; init[u] = $3 }
    } else if (FNR == 4 + 4 * units) { periods = $1; hours = $2 }
    else if (FNR > 4 + 4 * units) for (i = 1; i <= NF; ++i) load[++n] = $i
    next
  }
  /^OPTIMUM COMMITMENT SCHEDULE/ { delete on; rows = 0 }
  /^ +[0-9]+ +[0-9]+ +(ON|OFF) / { ++rows; for (u = 1; u <= units; ++u) on[$1, u] = ($(u + 2) == "ON") }
  END {
    if (rows != periods) { print "schedule of " rows " periods"; exit }
    for (p = 1; p <= periods; ++p) {
      a = 0; b = 0
      for (u = 1; u <= units; ++u) if (on[p, u]) { a += lo[u]; b += hi[u] }
      if (!(a < load[p] && load[p] < b)) print "period " p ": units on cannot carry " load[p]
    }
    for (u = 1; u <= units; ++u) {
      c = init[u]
      for (p = 1; p <= periods; ++p) {
        if (on[p, u] && c < 0 && -c * hours < down[u]) print "unit " u " started in period " p " too soon"
        if (!on[p, u] && c > 0 && c * hours < up[u]) print "unit " u " stopped in period " p " too soon"
        c = on[p, u] ? (c > 0 ? c + 1 : 1) : (c < 0 ? c - 1 : -1)
      }
    }
  }' six_unit.dat opsched_six_unit.out >bad.txt
[ -s bad.txt ] && problem "opsched_six_unit: $(tr '\n' ';' <bad.txt)"

# linopt: optima found apart, by enumerating the vertices of each problem.
xs() { awk '/^ SOLUTION/ { s = 1; next } s && /^ *[0-9]+ / { printf "%s ", $3 } /^ CONSTRAINTS/ { s = 0 }' "$1.out"; }
cost() { grep 'COST =' "$1.out" | tail -n 1 | awk '{ print $NF }'; }
[ "$(xs linopt_production)" = "100.0000 40.0000 0.0000 " ] || problem "linopt_production: x = $(xs linopt_production)"
[ "$(cost linopt_production)" = "-7.7000000000E+03" ] || problem "linopt_production: cost $(cost linopt_production)"
[ "$(xs linopt_dispatch)" = "300.0000 220.0000 80.0000 " ] || problem "linopt_dispatch: x = $(xs linopt_dispatch)"
[ "$(cost linopt_dispatch)" = "6.3500000000E+03" ] || problem "linopt_dispatch: cost $(cost linopt_dispatch)"
# wyndor.dat is what --import makes of wyndor.mps now, and it solves to the
# textbook's optimum: 2 batches of doors and 6 of windows, a profit of 36.
cp "$examples/wyndor.mps" .
"$bin/linopt" --import wyndor.mps -o fresh_wyndor.dat 2>import_wyndor.err ||
  problem "wyndor.mps: --import status $?"
cmp -s fresh_wyndor.dat "$examples/wyndor.dat" || problem "wyndor.dat is not what --import wyndor.mps writes"
grep -qx "wyndor.mps:13: warning: column 'DOORS' has no upper bound: 18000 is put in place" import_wyndor.err ||
  problem "wyndor.mps: $(cat import_wyndor.err)"
[ "$(tail -n 1 import_wyndor.err)" = "wyndor.mps: 2 warnings" ] || problem "wyndor.mps: $(cat import_wyndor.err)"
[ "$(xs linopt_wyndor)" = "2.0000 6.0000 " ] || problem "linopt_wyndor: x = $(xs linopt_wyndor)"
[ "$(cost linopt_wyndor)" = "-3.6000000000E+01" ] || problem "linopt_wyndor: cost $(cost linopt_wyndor)"
has linopt_infeasible " infeasible solution"
grep -q '^ SOLUTION' linopt_infeasible.out && problem "linopt_infeasible: a solution report"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "all examples show what their notes say"
