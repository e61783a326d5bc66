#!/usr/bin/env bash
# gridflow --check and gridflow itself on every network data file of the
# source tree: they agree on whether the file is accepted; a refused file's
# check names the line the program names; an accepted file checks clean
# unless it is listed below with the warning it is meant to carry.
#   $1  the program   $2  the source folder
set -u
program=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "$*"; fail=1; }

# Files that the program accepts but that hold, on purpose, what the check
# warns about: the warning's line and the start of its message.
expected_warning() {
  case "$1" in
    */report_before_solution/small.dat) echo "10: warning: bus record 4 of 4: bus 4 has no branch" ;;
    */solve_stops_no_connection/small.dat) echo "9: warning: bus record 3 of 3: bus 3 has no branch" ;;
    */solve_stops_zero_voltage/small.dat) echo "10: warning: generator record 2 of 2: v_sched 0 is outside" ;;
    */solve_stops_update_not_finite/small.dat) echo "10: warning: generator record 1 of 1: v_sched 4 is outside" ;;
    # The published case schedules 1.07 and 1.09 per unit at buses whose
    # limits it gives as 0.94 to 1.06.
    */examples/ieee14.dat) echo "24: warning: generator record 4 of 5: v_sched 1.07 is outside" ;;
    *) ;;
  esac
}

# gridflow's data files: the transcripts', the examples its answer files
# name, the benchmark network.
files=$(ls "$source"/gridflow/transcripts/*/*.dat "$source"/bench/net25.dat)
for keys in "$source"/examples/gridflow_*.keys; do
  files="$files $source/examples/$(head -n 1 "$keys")"
done

checked=0
for file in $files; do
  checked=$((checked + 1))
  # The program reads a copy under a short name, as a user would type it.
  cp "$file" "$work/d.dat"
  (cd "$work" && printf 'd.dat\nn\n7\n' | timeout 20 "$program" >"$work/.session" 2>&1)
  (cd "$work" && timeout 20 "$program" --check d.dat >"$work/.check" 2>&1)
  status=$?
  if grep -q "Do you want output on printer?" "$work/.session"; then
    [ $status -eq 0 ] || say "$file: the program accepts it, the check exits with $status"
    want=$(expected_warning "$file")
    if [ -n "$want" ]; then
      grep -q "^d.dat:$want" "$work/.check" || say "$file: no warning '$want':
$(cat "$work/.check")"
    elif [ "$(cat "$work/.check")" != "d.dat: no problems found" ]; then
      say "$file: accepted but not clean:
$(cat "$work/.check")"
    fi
  else
    [ $status -eq 1 ] || say "$file: the program refuses it, the check exits with $status"
    line=$(sed -n 's/^ error on line \([0-9]*\) of input file $/\1/p' "$work/.session" | head -n 1)
    [ -n "$line" ] && grep -q "^d.dat:$line: " "$work/.check" || say "$file: the program names line $line, the check:
$(cat "$work/.check")"
  fi
done
[ $checked -ge 20 ] || say "only $checked data files found under $source"
exit $fail
