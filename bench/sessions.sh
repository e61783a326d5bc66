#!/usr/bin/env bash
# Whole-process timing of each program's heaviest session, to the screen and
# to the printer, the same session ended by the end of its input instead of
# its last answer, and a session with no input at all, against an empty
# process (int main(){} built here with g++ -O2). The runs are interleaved,
# so a slow patch of the machine falls on every command alike; each figure is
# the median wall time of RUNS runs, and the ratios are against the empty
# process and, for a printer session, against the same session to the
# screen. Where valgrind is installed, each session's instruction count
# (callgrind, the same on a busy machine as on an idle one) follows.
#   bench/sessions.sh [BIN_DIR [RUNS]]     defaults: build/bin and 300
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-$bench/../build/bin}" && pwd)
runs=${2:-300}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$bench"/net25.dat "$bench"/units8.dat "$bench"/lp20x30.dat "$work"/
cd "$work"

echo 'int main(){}' | g++ -O2 -x c++ - -o empty

# The sessions' keyboard answers. gridflow: the input data, Gauss-Seidel (it
# reaches its iteration limit on this network), Newton-Raphson, the solution,
# the voltage file. opsched: complete enumeration, N = X = 300, minimum up
# and down times on. linopt: diagnostics on. The _eof sessions lack the last
# answer (gridflow's 7, opsched's "run again"), so the end of the input ends
# them; the _no_input sessions read /dev/null (linopt reads nothing after its
# data file, so that is its end-of-input session).
printf 'net25.dat\n%s\n1\n2\n3\n4\n6\nnet25.txt\n7\n' n >gridflow_screen.keys
printf 'net25.dat\n%s\n1\n2\n3\n4\n6\nnet25.txt\n7\n' y >gridflow_printer.keys
printf 'net25.dat\n%s\n1\n2\n3\n4\n6\nnet25.txt\n' n >gridflow_eof.keys
printf '%s\nunits8.dat\n2\n300\n300\ny\nn\n' n >opsched_screen.keys
printf '%s\nunits8.dat\n2\n300\n300\ny\nn\n' y >opsched_printer.keys
printf '%s\nunits8.dat\n2\n300\n300\ny\n' n >opsched_eof.keys
printf 'y\n%s\nlp20x30.dat\n' n >linopt_screen.keys
printf 'y\n%s\nlp20x30.dat\n' y >linopt_printer.keys
for program in gridflow opsched linopt; do : >"${program}_no_input.keys"; done

names=(empty gridflow_screen gridflow_printer gridflow_eof gridflow_no_input
       opsched_screen opsched_printer opsched_eof opsched_no_input
       linopt_screen linopt_printer linopt_no_input)
command_of() {
  case $1 in
    empty) echo ./empty ;;
    *) echo "$bin/${1%%_*}" ;;
  esac
}

# Microseconds of one run; the spool and voltage file are removed first, so
# every printer run starts from no spool.
time_one() {
  local name=$1 cmd keys=/dev/null start end
  cmd=$(command_of "$name")
  [ "$name" = empty ] || keys=$name.keys
  rm -f ./*.prn net25.txt
  start=${EPOCHREALTIME/./}
  "$cmd" <"$keys" >/dev/null
  end=${EPOCHREALTIME/./}
  echo $((end - start))
}

# A session that fails would time nothing: check each once.
for name in "${names[@]:1}"; do
  rm -f ./*.prn
  "$(command_of "$name")" <"$name.keys" >"$name.out"
  case $name in
    *_printer) [ -s "${name%_*}.prn" ] || { echo "$name wrote no spool" >&2; exit 1; } ;;
    *_no_input) ;;
    *) [ -s "$name.out" ] && ! grep -q 'error' "$name.out" ||
         { echo "$name did not run its session" >&2; exit 1; } ;;
  esac
done

for name in "${names[@]}"; do : >"$name.times"; done
for ((r = 0; r < runs; ++r)); do
  for name in "${names[@]}"; do time_one "$name" >>"$name.times"; done
done

median() { sort -n "$1.times" | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
declare -A med
for name in "${names[@]}"; do med[$name]=$(median "$name"); done

# Instructions of one run, from start to exit (callgrind; "" without valgrind).
instructions_of() {
  local name=$1 cmd keys=/dev/null
  command -v valgrind >/dev/null || return 0
  cmd=$(command_of "$name")
  [ "$name" = empty ] || keys=$name.keys
  rm -f ./*.prn net25.txt
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$cmd" <"$keys" 2>&1 >/dev/null |
    awk '/Collected :/ {printf "%.2f", $NF / 1e6}'
}
command -v valgrind >/dev/null || echo "(valgrind is not installed: no instruction counts)"

printf '%-18s %10s %10s %12s %10s\n' session 'median us' '/ empty' '/ to screen' 'M instr'
for name in "${names[@]}"; do
  ratio=$(awk -v a="${med[$name]}" -v b="${med[empty]}" 'BEGIN {printf "%.2f", a / b}')
  screen=''
  case $name in
    *_printer)
      screen=$(awk -v a="${med[$name]}" -v b="${med[${name%_*}_screen]}" \
        'BEGIN {printf "%.2f", a / b}') ;;
  esac
  printf '%-18s %10s %10s %12s %10s\n' "$name" "${med[$name]}" "$ratio" "$screen" \
    "$(instructions_of "$name")"
done
