#!/usr/bin/env bash
# The chart tools' own options, as the programs have them: --help and -h,
# --version, -- before a file name that starts with -, and an unknown option
# refused with status 2. Needs no gnuplot: no chart is drawn.
#   POWERSTUDIES_VERSION  the project's version (CMake passes it)
set -u
tools=$(cd "$(dirname "$0")/.." && pwd)
version=${POWERSTUDIES_VERSION:?the project version is not set}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
problem() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run TOOL ARGS...: sets status, out and err.
run() {
  local tool=$1
  shift
  (cd "$scratch" && "$tool" "$@" </dev/null >"$scratch/.out" 2>"$scratch/.err")
  status=$?
  out=$(cat "$scratch/.out")
  err=$(cat "$scratch/.err")
}

# Each tool, its operand and its installed name (the name of its manual page).
while read -r tool operand page; do
  path=$tools/$tool
  for help in --help -h; do
    run "$path" "$help"
    [ "$status" -eq 0 ] || problem "$tool $help: exit status $status"
    [ -z "$err" ] || problem "$tool $help wrote to standard error: $err"
    [ "$(head -n 1 "$scratch/.out")" = "Usage: $tool $operand [OUT.png]" ] ||
      problem "$tool $help does not start with its usage line: $out"
    grep -qx ".*man $page" "$scratch/.out" || problem "$tool $help does not name man $page"
  done
  # An option after the operands counts as well.
  for args in --version "some.file --version"; do
    # shellcheck disable=SC2086  # the arguments are split on purpose
    run "$path" $args
    [ "$status" -eq 0 ] || problem "$tool $args: exit status $status"
    [ "$out" = "$tool (powerstudies) $version" ] || problem "$tool $args printed '$out'"
  done
  # Installed, a tool calls itself by its installed name.
  ln -s "$path" "$scratch/$page"
  run "$scratch/$page" --version
  [ "$out" = "$page (powerstudies) $version" ] || problem "$page --version printed '$out'"
  for bad in --versions -v -x --; do
    run "$path" "$bad"
    [ "$status" -eq 2 ] || problem "$tool '$bad': exit status $status, expected 2"
    [ -z "$out" ] || problem "$tool '$bad' wrote to standard output: $out"
    [ "$(wc -l <"$scratch/.err")" -eq 1 ] || problem "$tool '$bad': standard error is not one line: $err"
  done
  run "$path" --bogus
  [ "$err" = "$tool: unknown option '--bogus'; try $tool --help" ] ||
    problem "$tool --bogus: standard error was '$err'"
  # After --, a name that starts with - is a file: here a missing one.
  run "$path" -- --version
  [ "$status" -eq 1 ] || problem "$tool -- --version: exit status $status, expected 1"
  [ "$err" = "$tool: --version: no such file" ] || problem "$tool -- --version: standard error was '$err'"
done <<'TOOLS'
voltage-profile FILE.txt gridflow-voltage-profile
pv-curve NETWORK.dat gridflow-pv-curve
commitment-chart REPORT opsched-commitment-chart
TOOLS

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
