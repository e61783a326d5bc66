#!/usr/bin/env bash
# The end of the keyboard's input costs little: each program started with no
# input at all, which ends its session at the first question, runs in at
# most LIMIT instructions from start to exit, counted by callgrind (the same
# count on a busy machine as on an idle one). A program linked with -static
# registers its unwind tables at start-up and sorts all of them at its first
# exception, the end of the input: 15 M instructions.
#   $@  the programs
set -u
LIMIT=2000000  # measured: 0.2 to 0.5 M, statically or dynamically linked
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
for given; do
  program=$(cd "$(dirname "$given")" && pwd)/$(basename "$given")
  count=$(cd "$work" && valgrind --tool=callgrind --callgrind-out-file=/dev/null "$program" \
    </dev/null 2>&1 >/dev/null | awk '/Collected :/ {print $NF}')
  if [ -z "$count" ]; then
    echo "$program: callgrind gave no count"; fail=1
  elif [ "$count" -gt "$LIMIT" ]; then
    echo "$program </dev/null: $count instructions, more than $LIMIT"; fail=1
  else
    echo "$program </dev/null: $count instructions"
  fi
done
exit $fail
