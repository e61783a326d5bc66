#!/usr/bin/env bash
# Scripted sessions of the three programs on the bundled examples, then the
# three charts. Every example is a file of keyboard answers, one a line,
# <program>_<example>.keys, with the data files it names; README.md beside
# this script says what each one shows. The sessions run in a scratch folder,
# so printer spools and written files pile up nowhere; the charts go to a
# folder that stays.
#   demo.sh [BIN_DIR [CHART_DIR]]
# In a clone (make demo): the programs of BIN_DIR (default build/bin), the
# chart tools of tools/, the charts into BIN_DIR/../charts.
# Installed (PREFIX/share/powerstudies/examples): the programs and chart
# tools of PREFIX/bin (else those on the PATH), the charts into
# powerstudies-charts in the current folder; never a folder of the installed
# tree.
# Without gnuplot the sessions run and one line says which package draws the
# charts. Exit status 0 when every session ran and every chart was drawn.
set -u
examples=$(cd "$(dirname "$0")" && pwd)
if [ -f "$examples/../tools/voltage-profile" ]; then
  installed=false
  bin=${1:-build/bin}
else
  installed=true
  bin=${1:-$examples/../../../bin}
  if [ $# -eq 0 ] && [ ! -x "$bin/gridflow" ]; then
    found=$(command -v gridflow) && bin=$(dirname "$found")
  fi
fi
[ -d "$bin" ] || { echo "demo.sh: $bin: no such folder of programs" >&2; exit 2; }
bin=$(cd "$bin" && pwd)
for program in gridflow opsched linopt; do
  [ -x "$bin/$program" ] || { echo "demo.sh: $bin/$program: not found" >&2; exit 2; }
done
if $installed; then
  voltage_profile=$bin/gridflow-voltage-profile
  pv_curve=$bin/gridflow-pv-curve
  commitment_chart=$bin/opsched-commitment-chart
  charts=${2:-$PWD/powerstudies-charts}
else
  tools=$(cd "$examples/../tools" && pwd)
  voltage_profile=$tools/voltage-profile
  pv_curve=$tools/pv-curve
  commitment_chart=$tools/commitment-chart
  charts=${2:-$(dirname "$bin")/charts}
fi
case $charts in /*) ;; *) charts=$PWD/$charts ;; esac
# The installed tree is no place for what a user makes.
if $installed; then
  share=$(cd "$examples/.." && pwd)
  case $charts/ in
    "$share"/*)
      echo "demo.sh: $charts is inside the installed $share: run it from a folder of your own" >&2
      exit 2
      ;;
  esac
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$examples"/*.dat "$work"/
mkdir "$work/kept"
cd "$work" || exit 1
status=0

# A case file of the field converted to a network data file: the conversion
# report goes to standard error, the network to case9.dat, which
# gridflow_case9.keys then solves.
echo "=================================================================="
echo " gridflow --import case9.m -o case9.dat"
echo "=================================================================="
cp "$examples/case9.m" .
"$bin/gridflow" --import case9.m -o case9.dat 2>&1 || status=1
echo

# An LP model in MPS converted to a linopt data file: the conversion report
# goes to standard error, the problem to wyndor.dat, which linopt_wyndor.keys
# then solves.
echo "=================================================================="
echo " linopt --import wyndor.mps -o wyndor.dat"
echo "=================================================================="
cp "$examples/wyndor.mps" .
"$bin/linopt" --import wyndor.mps -o wyndor.dat 2>&1 || status=1
echo

for program in gridflow opsched linopt; do
  for keys in "$examples/${program}"_*.keys; do
    [ -f "$keys" ] || continue
    name=$(basename "$keys" .keys)
    echo "=================================================================="
    echo " $program, answering from $name.keys"
    echo "=================================================================="
    "$bin/$program" <"$keys" | tee "kept/$name.out" || status=1
    echo
    for f in *.txt *.prn; do
      [ -f "$f" ] || continue
      echo "------------------------------ $f ------------------------------"
      cat "$f"
      # Voltage files are kept for the charts; a spool holds one example only.
      case $f in *.txt) mv "$f" kept/ ;; *) rm -f "$f" ;; esac
    done
  done
done

echo "=================================================================="
echo " Charts"
echo "=================================================================="
if ! command -v gnuplot >/dev/null 2>&1; then
  echo "No charts: they are drawn by gnuplot, which is not installed (Debian package gnuplot-nox)."
  exit $status
fi
mkdir -p "$charts" || exit 1
"$voltage_profile" kept/fivebus.txt "$charts/fivebus-voltages.png" || status=1
"$commitment_chart" kept/opsched_six_unit.out "$charts/six-unit-commitment.png" || status=1
GRIDFLOW=$bin/gridflow "$pv_curve" fivebus.dat "$charts/fivebus-pv-curve.png" || status=1
echo
echo "The charts are in $charts:"
for f in fivebus-voltages.png six-unit-commitment.png fivebus-pv-curve.png; do
  echo "  $charts/$f"
done
exit $status
