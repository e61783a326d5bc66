#!/usr/bin/env bash
# Standard input that cannot be read is the end of the input: the program
# started with standard input closed, or with a folder as standard input,
# ends with status 0 and writes nothing to standard error.
#   $1  the program
set -u
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
for how in closed folder; do
  if [ $how = closed ]; then
    (cd "$work" && timeout 20 "$program" <&- >"$work/.out" 2>"$work/.err")
  else
    (cd "$work" && timeout 20 "$program" </ >"$work/.out" 2>"$work/.err")
  fi
  status=$?
  if [ $status -ne 0 ]; then echo "standard input $how: exit status $status"; fail=1; fi
  if [ -s "$work/.err" ]; then
    echo "standard input $how: standard error holds:"; cat "$work/.err"; fail=1
  fi
  if [ ! -s "$work/.out" ]; then echo "standard input $how: no first prompt"; fail=1; fi
done
exit $fail
