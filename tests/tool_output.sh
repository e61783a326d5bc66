#!/usr/bin/env bash
# What the tool modes of the three programs write: a closed standard output
# is a failure, an output that is the input is refused, and a file to be
# replaced that cannot be written in full (a file-size limit) is left byte
# for byte, itself or through a link.
#   $1  the folder of the built programs   $2  the source tree
set -u
bin=$(cd "$1" && pwd)
examples=$(cd "$2" && pwd)/examples
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "$*"; fail=1; }
cp "$examples/case9.m" "$examples/wyndor.mps" "$examples/wyndor.dat" "$examples/two_unit.dat" \
  "$examples/fivebus.dat" "$work/"
cd "$work" || exit 1

# Standard output closed: the product cannot be written.
while IFS='|' read -r command; do
  # shellcheck disable=SC2086
  timeout 20 "$bin"/$command </dev/null >&- 2>.err
  status=$?
  [ "$status" -eq 1 ] || say "$command >&-: exit status $status, expected 1"
  grep -qx "standard output: error: cannot write" .err ||
    say "$command >&-: standard error was: $(cat .err)"
done <<'TABLE'
gridflow --import case9.m
gridflow --check fivebus.dat
opsched --check two_unit.dat
linopt --import wyndor.mps
linopt --export-mps wyndor.dat
linopt --check wyndor.dat
TABLE

# An output that is the input, however spelled: refused, the input kept.
ln -s case9.m link9.m
ln wyndor.dat hard.dat
while IFS='|' read -r command input; do
  cp "$input" .before
  # shellcheck disable=SC2086
  timeout 20 "$bin"/$command </dev/null >.out 2>.err
  status=$?
  [ "$status" -eq 1 ] || say "$command: exit status $status, expected 1"
  grep -q "error: names the input file itself" .err || say "$command: standard error was: $(cat .err)"
  cmp -s .before "$input" || say "$command: the input $input was changed"
done <<'TABLE'
gridflow --import case9.m -o case9.m|case9.m
gridflow --import case9.m -o ./link9.m|case9.m
linopt --import wyndor.mps -o ./wyndor.mps|wyndor.mps
linopt --export-mps wyndor.dat -o hard.dat|wyndor.dat
TABLE

# A file-size limit below the output: status 1, the old file (or a link's
# target) byte for byte, and no temporary file left beside it.
printf 'an old file\r\nkept whole\n' >old.txt
ln -s old.txt link.txt
for output in old.txt link.txt; do
  while read -r command; do
    listing=$(ls -A)
    # Standard error through a pipe: a file would meet the limit too.
    # shellcheck disable=SC2086
    err=$( (ulimit -f 0 && exec timeout 20 "$bin"/$command -o "$output" </dev/null) 2>&1)
    status=$?
    [ "$status" -eq 1 ] || say "$command -o $output: exit status $status, expected 1"
    case "$err" in *"$output: error: cannot write: File too large") ;;
      *) say "$command -o $output: standard error was: $err" ;; esac
    [ "$(printf 'an old file\r\nkept whole\n')" = "$(cat old.txt)" ] ||
      say "$command -o $output: old.txt was changed"
    [ -L link.txt ] || say "$command -o $output: the link was replaced"
    [ "$(ls -A)" = "$listing" ] || say "$command -o $output: left $(ls -A)"
  done <<'TABLE'
gridflow --import case9.m
linopt --import wyndor.mps
linopt --export-mps wyndor.dat
TABLE
done

# A descriptor's link is the descriptor: the product goes down the pipe.
lines=$("$bin"/gridflow --import case9.m -o /dev/stdout 2>/dev/null | grep -c .)
[ "$lines" -gt 20 ] || say "-o /dev/stdout into a pipe gave $lines lines"

exit $fail
