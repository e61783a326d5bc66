#!/usr/bin/env bash
# The built program's own arguments: --help, --version and one it does not know.
#   $1  the program   $2  its name   $3  the project version
set -u
program=$1
name=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "$*"; fail=1; }

# Runs the program in the scratch folder with no input; sets status, out, err.
run() {
  (cd "$work" && timeout 20 "$program" "$@" </dev/null >"$work/.out" 2>"$work/.err")
  status=$?
  out=$(cat "$work/.out")
  err=$(cat "$work/.err")
}

run --help
[ "$status" -eq 0 ] || say "--help: exit status $status, expected 0"
[ -z "$err" ] || say "--help wrote to standard error: $err"
case "$out" in "Usage: $name [--help | --version]"*) ;; *) say "--help does not start with its usage line: $out" ;; esac
grep -qx ".*man $name" "$work/.out" || say "--help does not name the manual page (man $name)"
lines=$(wc -l <"$work/.out")
[ "$lines" -ge 2 ] && [ "$lines" -le 16 ] || say "--help printed $lines lines, expected a few"

run --version
[ "$status" -eq 0 ] || say "--version: exit status $status, expected 0"
[ -z "$err" ] || say "--version wrote to standard error: $err"
[ "$out" = "$name (powerstudies) $version" ] || say "--version printed '$out'"

for bad in x --helpme -v; do
  run "$bad"
  [ "$status" -eq 2 ] || say "'$bad': exit status $status, expected 2"
  [ -z "$out" ] || say "'$bad' wrote to standard output: $out"
  [ "$err" = "$name: unknown argument '$bad'; try $name --help" ] || say "'$bad': standard error was '$err'"
done

# Neither answer asked for nor file written: the arguments end the program
# before its dialog and its printer.
run --help
[ -z "$(ls "$work")" ] || say "--help left files: $(ls "$work")"

exit $fail
