#!/usr/bin/env bash
# Runs one recorded console session and compares it byte for byte.
#   $1  the program
#   $2  the case folder:
#         stdin       the keyboard answers
#         stdout      the console output expected
#         expected/   files the session must leave in its folder (voltage file, printer spool)
#         absent      names of files the session must not create, one a line
#         args        the program's command-line arguments, one a line
#         any other file is copied into the session's folder first (data files)
set -u
program=$1
case_dir=$2
. "$(dirname "$0")/case_folder.sh"
prepare_case "$case_dir"
(cd "$work" && timeout 60 "$program" "${args[@]}" <"$input" >"$work/.stdout" 2>"$work/.stderr")
status=$?
fail=0
if [ $status -ne 0 ]; then
  echo "exit status $status"; cat "$work/.stderr"; fail=1
fi
if ! cmp -s "$case_dir/stdout" "$work/.stdout"; then
  echo "console output differs (expected, then actual):"
  diff <(cat -A "$case_dir/stdout") <(cat -A "$work/.stdout") | head -60
  fail=1
fi
if [ -d "$case_dir/expected" ]; then
  for f in "$case_dir"/expected/*; do
    n=$(basename "$f")
    if [ ! -f "$work/$n" ]; then
      echo "file $n was not written"; fail=1
    elif ! cmp -s "$f" "$work/$n"; then
      echo "file $n differs (expected, then actual):"
      diff <(cat -A "$f") <(cat -A "$work/$n") | head -60
      fail=1
    fi
  done
fi
if [ -f "$case_dir/absent" ]; then
  while IFS= read -r n; do
    [ -z "$n" ] && continue
    if [ -e "$work/$n" ]; then echo "file $n should not exist"; fail=1; fi
  done <"$case_dir/absent"
fi
exit $fail
