#!/usr/bin/env bash
# P --check and P itself on every data file of the source tree that is P's
# (gridflow, opsched or linopt): they agree on whether the file is
# accepted; a refused file's check names the line the program names; an
# accepted file checks clean unless it is listed below with the warning it
# is meant to carry. opsched and linopt also read their reader's fuzzing
# corpus, where only the agreement counts, and every program checks a file
# given as "-" on standard input as it checks it by name.
#   $1  the program   $2  the source folder
set -u
program=$1
source=$2
name=$(basename "$program")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "$*"; fail=1; }

# Files that the program accepts but that hold, on purpose, what the check
# warns about: the warning's line and the start of its message.
expected_warning() {
  case "$name:$1" in
    gridflow:*/report_before_solution/small.dat) echo "10: warning: bus record 4 of 4: bus 4 has no branch" ;;
    gridflow:*/solve_stops_no_connection/small.dat) echo "9: warning: bus record 3 of 3: bus 3 has no branch" ;;
    gridflow:*/solve_stops_zero_voltage/small.dat) echo "10: warning: generator record 2 of 2: v_sched 0 is outside" ;;
    gridflow:*/solve_stops_update_not_finite/small.dat) echo "10: warning: generator record 1 of 1: v_sched 4 is outside" ;;
    # The published case schedules 1.07 and 1.09 per unit at buses whose
    # limits it gives as 0.94 to 1.06.
    gridflow:*/examples/ieee14.dat) echo "24: warning: generator record 4 of 5: v_sched 1.07 is outside" ;;
    # Demand beyond the three units together, and a row beyond its bounds.
    linopt:*/examples/infeasible.dat) echo "6: warning: no point within the bounds meets constraint 1" ;;
    linopt:*/infeasible_to_printer/reach.dat) echo "6: warning: no point within the bounds meets constraint 1" ;;
    # Bounds alone, no constraint.
    linopt:*/no_constraints/bounds.dat) echo "6: warning: variable 1 is in no constraint" ;;
    # Titles that say more than the 80 characters kept.
    linopt:*/bench/lp20x30.dat) echo "1: warning: title line 1 has 81 characters" ;;
    *) ;;
  esac
}

# The program's own data files: the transcripts', the examples its answer
# files name, the benchmark data.
case $name in
  gridflow) bench=net25.dat ;;
  opsched) bench=units8.dat ;;
  linopt) bench=lp20x30.dat ;;
esac
files=$(find "$source/$name/transcripts" -name '*.dat' | sort)
files="$files $source/bench/$bench"
for keys in "$source"/examples/"$name"_*.keys; do
  files="$files $source/examples/$(grep -m 1 '\.dat$' "$keys")"
done
corpus=""
[ "$name" = gridflow ] || corpus=$(ls "$source"/fuzz/corpus/"$name"_reader/*)

# Runs the session on d.dat up to the first question after the file is read,
# and tells whether it got there.
accepted() {
  case $name in
    gridflow) (cd "$work" && printf 'd.dat\nn\n7\n' | timeout 20 "$program" >"$work/.session" 2>&1)
              grep -aq "Do you want output on printer?" "$work/.session" ;;
    opsched) (cd "$work" && printf 'n\nd.dat\n' | timeout 20 "$program" >"$work/.session" 2>&1)
             grep -aq "ENTER OPTION NUMBER" "$work/.session" ;;
    linopt) (cd "$work" && printf 'n\nn\nd.dat\n' | timeout 20 "$program" >"$work/.session" 2>&1)
            grep -aq "^ file: d.dat" "$work/.session" ;;
  esac
}

# Reads $1 both ways; $2 is "agreement" where the findings themselves are
# not checked (corpus files).
compare() {
  local file=$1 only=${2:-} status want line
  # The program reads a copy under a short name, as a user would type it.
  cp "$file" "$work/d.dat"
  (cd "$work" && timeout 20 "$program" --check d.dat >"$work/.check" 2>&1)
  status=$?
  if accepted; then
    [ $status -eq 0 ] || say "$file: the program accepts it, the check exits with $status"
    [ -n "$only" ] && return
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
    # linopt counts records, which the check names beside the file line.
    [ -n "$line" ] && grep -Eq "^d.dat:$line: |reports it as line $line([^0-9]|$)" "$work/.check" ||
      say "$file: the program names line $line, the check:
$(cat "$work/.check")"
  fi
}

checked=0
for file in $files; do
  checked=$((checked + 1))
  compare "$file"
done
for file in $corpus; do compare "$file" agreement; done
least=5
[ "$name" = gridflow ] && least=20
[ $checked -ge $least ] || say "only $checked data files found under $source"

# Standard input as "-": the same findings under the name <stdin>.
for file in $files; do
  by_name=$(cd "$work" && cp "$file" d.dat && "$program" --check d.dat | sed 's/^d\.dat/<stdin>/')
  from_stdin=$("$program" --check - <"$file")
  [ "$by_name" = "$from_stdin" ] || say "$file: --check - gives
$from_stdin"
done
exit $fail
