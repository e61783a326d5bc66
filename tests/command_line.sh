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
[ "$lines" -ge 2 ] && [ "$lines" -le 40 ] || say "--help printed $lines lines, expected a few"
# Every option --help lists is one the program takes (the table drives both).
for listed in $(sed -n '/^Options:$/,/^The dialog/s/^  \(-., \)\{0,1\}\(--[a-z-]*\).*/\2/p' "$work/.out"); do
  run "$listed"
  case "$err" in *"unknown argument '$listed'"*) say "--help lists $listed, which is refused" ;; esac
done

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

# The same misuse through the three programs: the refusal each gives after
# "NAME: " and before "; try NAME --help" (status 2, nothing on standard
# output). Columns: the arguments, then gridflow's, opsched's and linopt's.
column=$(case $name in gridflow) echo 2 ;; opsched) echo 3 ;; linopt) echo 4 ;; esac)
while IFS='|' read -r arguments gridflow opsched linopt; do
  [ -n "$arguments" ] || continue
  expected=$(printf '%s\n' "$gridflow" "$opsched" "$linopt" | sed -n "$((column - 1))p")
  eval "set -- $arguments"
  run "$@"
  [ "$status" -eq 2 ] || say "$arguments: exit status $status, expected 2"
  [ -z "$out" ] || say "$arguments wrote to standard output: $out"
  [ "$err" = "$name: $expected; try $name --help" ] || say "$arguments: standard error was '$err'"
done <<'TABLE'
--check|--check needs a file|--check needs a file|--check needs a file
a.dat --check=b.dat|unknown argument '--check=b.dat'|unknown argument '--check=b.dat'|unknown argument '--check=b.dat'
-- --check a.dat|unknown argument '--check'|unknown argument '--check'|unknown argument '--check'
--check a.dat -o out.dat|--check goes alone, without other options|unknown argument '-o'|--check goes alone, without other options
--import a.m --check b.dat|--check goes alone, without other options|unknown argument '--import'|--check goes alone, without other options
-o out.dat|-o goes with --import|unknown argument '-o'|-o goes with --import or --export-mps
--import a.m -o ''|-o needs a file name|unknown argument '--import'|-o needs a file name
--import ''|--import needs a file name|unknown argument '--import'|--import needs a file name
--import a --import b|only one of --import, --solve and --contingencies may be given|unknown argument '--import'|only one of --import and --export-mps may be given
--import a.m b.m|unknown argument 'b.m'|unknown argument '--import'|unknown argument 'b.m'
--import|option '--import' needs an argument|unknown argument '--import'|option '--import' needs an argument
--duals --import a.m|unknown argument '--duals'|unknown argument '--duals'|--duals goes with the dialog, not with --import
TABLE

# Neither answer asked for nor file written: the arguments end the program
# before its dialog and its printer.
run --help
[ -z "$(ls "$work")" ] || say "--help left files: $(ls "$work")"

exit $fail
