#!/usr/bin/env bash
# Scripted sessions of the three programs on the bundled examples, then the
# three charts. Every example is a file of keyboard answers, one a line,
# examples/<program>_<example>.keys, with the data files it names;
# examples/README.md says what each one shows. The sessions run in a scratch
# folder, so printer spools and written files do not pile up here; the
# charts go to a folder that stays (the build folder's charts/).
#   demo.sh [BIN_DIR [CHART_DIR]]    defaults: build/bin and build/charts
set -u
bin=$(cd "${1:-build/bin}" && pwd)
charts=${2:-$(dirname "$bin")/charts}
examples=$(cd "$(dirname "$0")" && pwd)
tools=$(cd "$examples/../tools" && pwd)
mkdir -p "$charts" && charts=$(cd "$charts" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$examples"/*.dat "$work"/
mkdir "$work/kept"
cd "$work" || exit 1
status=0

for program in gridflow opsched linopt; do
  for keys in "$examples/${program}"_*.keys; do
    [ -f "$keys" ] || continue
    name=$(basename "$keys" .keys)
    echo "=================================================================="
    echo " $program, answering from examples/$name.keys"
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
"$tools/voltage-profile" kept/fivebus.txt "$charts/fivebus-voltages.png" || status=1
"$tools/commitment-chart" kept/opsched_six_unit.out "$charts/six-unit-commitment.png" || status=1
GRIDFLOW=$bin/gridflow "$tools/pv-curve" fivebus.dat "$charts/fivebus-pv-curve.png" || status=1
echo
echo "The charts are in $charts:"
for f in fivebus-voltages.png six-unit-commitment.png fivebus-pv-curve.png; do
  echo "  $charts/$f"
done
exit $status
