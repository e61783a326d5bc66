#!/usr/bin/env bash
# What a machine without the optional packages, or without GoogleTest, shows:
# each missing package is named in one line, and what can run still runs.
#   $1  the folder of the built programs   $2  the source folder
set -u
bin=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "$*"; fail=1; }

# without CMD...: a PATH of every command of /usr/bin and /bin but CMD...
without() {
  local dir=$work/without-$(echo "$@" | tr ' ' '-') f n
  if [ ! -d "$dir" ]; then
    mkdir "$dir"
    for f in /usr/bin/* /bin/*; do
      n=${f##*/}
      [[ " $* " == *" $n "* ]] && continue
      [ -e "$dir/$n" ] || ln -s "$f" "$dir/$n"
    done
  fi
  echo "$dir"
}
# lines_naming FILE TEXT: how many lines of FILE hold TEXT
lines_naming() { grep -cF -- "$2" "$1"; }

# The demo without gnuplot: every session, one line naming the package, status 0.
nognuplot=$(without gnuplot)
(cd "$work" && PATH=$nognuplot "$source/examples/demo.sh" "$bin" "$work/charts" >"$work/demo.out" 2>&1)
status=$?
[ $status -eq 0 ] || say "demo without gnuplot: exit status $status"
[ "$(lines_naming "$work/demo.out" gnuplot-nox)" -eq 1 ] ||
  say "demo without gnuplot: not one line naming gnuplot-nox: $(grep -F gnuplot "$work/demo.out")"
[ "$(grep -c '^ [a-z]*, answering from ' "$work/demo.out")" -eq "$(ls "$source"/examples/*.keys | wc -l)" ] ||
  say "demo without gnuplot: not every session ran"
[ ! -e "$work/charts" ] || say "demo without gnuplot: made a chart folder"

# A chart tool's test and a manual page's lint skip (77) with one line naming the package.
out=$(PATH=$nognuplot "$source/tools/tests/voltage_profile_test.sh" 2>&1)
status=$?
[ $status -eq 77 ] || say "chart test without gnuplot: exit status $status, expected 77"
[ "$out" = "gnuplot is not installed (Debian package gnuplot-nox): skipped" ] ||
  say "chart test without gnuplot printed: $out"
out=$(PATH=$(without groff) "$source/man/lint.sh" "$source/man/linopt.1" program 2>&1)
status=$?
[ $status -eq 77 ] || say "manual-page lint without groff: exit status $status, expected 77"
[ "$(grep -c 'Debian package groff)' <<<"$out")" -eq 1 ] || say "manual-page lint without groff printed: $out"

# make test's summary of what it skips: one line for each missing package.
PATH=$(without gnuplot groff man lintian glpsol valgrind) "$source/tests/optional_packages.sh" \
  >"$work/optional.out" 2>&1
for package in gnuplot-nox groff man-db lintian glpk-utils valgrind; do
  [ "$(lines_naming "$work/optional.out" "(Debian package $package)")" -eq 1 ] ||
    say "optional packages: not one line naming $package: $(cat "$work/optional.out")"
done
# SciPy is found by its fixed path, not on PATH: its line may stand there too.
[ "$(grep -vc 'python3-scipy' "$work/optional.out")" -eq 6 ] ||
  say "optional packages: $(cat "$work/optional.out")"

# Configuring without GoogleTest stops with one line naming libgtest-dev.
cmake -S "$source" -B "$work/no-gtest" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$work/cmake.out" 2>&1
status=$?
[ $status -ne 0 ] || say "configure without GoogleTest: exit status 0"
[ "$(lines_naming "$work/cmake.out" libgtest-dev)" -eq 1 ] ||
  say "configure without GoogleTest: not one line naming libgtest-dev: $(tail -n 8 "$work/cmake.out")"
exit $fail
