#!/usr/bin/env bash
# Installs the built tree into a scratch prefix and uses what was installed:
# the programs and the chart tools, their manual pages, the examples and
# their demo, and the same tree staged under DESTDIR.
#   $1  the build folder   $2  the source folder   $3  the project version
set -u
build=$1
source=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail=0
say() { echo "$*"; fail=1; }

if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"; exit 1
fi

for program in gridflow opsched linopt; do
  [ -x "$prefix/bin/$program" ] || say "bin/$program is not installed"
done
# The chart tools, under the names of their pages.
for pair in voltage-profile:gridflow-voltage-profile pv-curve:gridflow-pv-curve \
    commitment-chart:opsched-commitment-chart; do
  tool=${pair%%:*} name=${pair#*:}
  [ -x "$prefix/bin/$name" ] || say "bin/$name is not installed as a program"
  cmp -s "$source/tools/$tool" "$prefix/bin/$name" || say "bin/$name is not tools/$tool"
done
[ ! -e "$prefix/share/powerstudies/tools" ] || say "the tools are installed under share/powerstudies/tools too"
pages=$(cd "$source/man" && ls ./*.1 | sed 's|^\./||')
[ "$(echo "$pages" | wc -l)" -eq 6 ] || say "man/ has not the six pages: $pages"
for page in $pages; do
  cmp -s "$source/man/$page" "$prefix/share/man/man1/$page" || say "share/man/man1/$page is not the page of man/"
done

# The examples: what a user needs, no build or check file.
examples=$prefix/share/powerstudies/examples
wanted=$(cd "$source/examples" && ls -A | grep -vx 'CMakeLists.txt\|check.sh' | sort)
[ "$(cd "$examples" && ls -A | sort)" = "$wanted" ] ||
  say "the installed examples are not those of examples/ but CMakeLists.txt and check.sh: $(ls -A "$examples" | tr '\n' ' ')"
for n in fivebus.dat gridflow_fivebus.keys README.md demo.sh; do
  [ -f "$examples/$n" ] || say "example $n is not installed"
done
for n in $wanted; do
  cmp -s "$source/examples/$n" "$examples/$n" || say "example $n is not installed"
done
[ -x "$examples/demo.sh" ] || say "the installed demo.sh is not executable"

# The installed programs run: their version, and a whole linopt session on a
# problem worked by hand (minimise x with x >= 2 and 0 <= x <= 10: x = 2).
out=$("$prefix/bin/gridflow" --version)
[ "$out" = "gridflow (powerstudies) $version" ] || say "installed gridflow --version printed '$out'"
mkdir "$work/session"
printf 'ONE ROW\nx at least 2\n1 1\n1\n0\n1 > 2\n1 0 10 x\n' >"$work/session/one.dat"
out=$(cd "$work/session" && printf 'n\nn\none.dat\n' | "$prefix/bin/linopt")
status=$?
[ $status -eq 0 ] || say "installed linopt ended with status $status"
grep -qx ' 1       0.0000       2.0000      10.0000 x' <<<"$out" ||
  { say "installed linopt did not solve x = 2:"; echo "$out"; }
out=$(cd "$work/session" && echo | "$prefix/bin/linopt")
status=$?
[ $status -eq 0 ] || say "installed linopt at the end of its input ended with status $status"

if command -v man >/dev/null; then
  for page in $pages; do
    if ! MANPAGER=cat man -l "$prefix/share/man/man1/$page" >"$work/page" 2>"$work/err"; then
      say "man -l on the installed $page failed:"; cat "$work/err"
    elif ! grep -q "DIAGNOSTICS" "$work/page"; then
      say "man -l on the installed $page rendered no DIAGNOSTICS section"
    fi
  done
  # The tools' pages by name, from the installed tree's manual path.
  MANPAGER=cat man -M "$prefix/share/man" gridflow-pv-curve >"$work/page" 2>"$work/err" ||
    { say "man -M PREFIX/share/man gridflow-pv-curve failed:"; cat "$work/err"; }
  grep -q "gridflow-pv-curve - voltage-stability" "$work/page" ||
    say "man -M PREFIX/share/man gridflow-pv-curve did not show its page"
else
  echo "man is not installed (Debian package man-db): the man -l step is skipped"
fi

# The installed demo, run from a scratch folder with PREFIX/bin on the PATH:
# its charts land in that folder, nothing is written under the prefix.
find "$prefix" -printf '%p %s %T@\n' | sort >"$work/tree.before"
mkdir "$work/demo"
(cd "$work/demo" && PATH=$prefix/bin:$PATH "$examples/demo.sh" >"$work/demo.out" 2>&1)
status=$?
[ $status -eq 0 ] || { say "the installed demo.sh ended with status $status:"; tail -n 5 "$work/demo.out"; }
find "$prefix" -printf '%p %s %T@\n' | sort >"$work/tree.after"
left=$(cd "$work/demo" && ls -A | grep -vx 'powerstudies-charts')
[ -z "$left" ] || say "the installed demo.sh left files in the folder it ran from: $left"
cmp -s "$work/tree.before" "$work/tree.after" ||
  say "the installed demo.sh changed the prefix: $(diff "$work/tree.before" "$work/tree.after" | head -n 4)"
if command -v gnuplot >/dev/null; then
  for chart in fivebus-voltages.png six-unit-commitment.png fivebus-pv-curve.png; do
    [ -s "$work/demo/powerstudies-charts/$chart" ] || say "the installed demo.sh wrote no $chart"
  done
  # Installed, pv-curve runs the gridflow beside it, whatever the PATH holds.
  cp "$source/examples/fivebus.dat" "$work/demo/"
  out=$(cd "$work/demo" && PATH=/usr/bin:/bin PV_MAX_STEPS=2 "$prefix/bin/gridflow-pv-curve" fivebus.dat 2>&1)
  grep -qx "Chart: fivebus-pv-curve.png (buses [0-9 ]*)" <<<"$out" ||
    say "the installed gridflow-pv-curve did not run the installed gridflow: $out"
else
  grep -q "gnuplot-nox" "$work/demo.out" || say "the installed demo.sh without gnuplot did not name gnuplot-nox"
fi
# An installed tool calls itself by its installed name.
out=$("$prefix/bin/opsched-commitment-chart" 2>&1)
[ "$out" = "usage: opsched-commitment-chart REPORT [OUT.png]" ] ||
  say "the installed opsched-commitment-chart's usage line: $out"

# DESTDIR stages the tree under it, the prefix kept inside, and the Makefile
# passes it through to cmake.
stage=$work/stage
if ! DESTDIR=$stage cmake --install "$build" --prefix /opt/powerstudies >"$work/install.log" 2>&1; then
  cat "$work/install.log"; fail=1
fi
[ -x "$stage/opt/powerstudies/bin/linopt" ] || say "DESTDIR: bin/linopt is not under the staging folder"
[ -f "$stage/opt/powerstudies/share/man/man1/linopt.1" ] || say "DESTDIR: linopt.1 is not under the staging folder"
commands=$(make -s -n -C "$source" install BUILD="$build" PREFIX=/opt/p DESTDIR=/tmp/d 2>&1)
grep -q "DESTDIR=/tmp/d cmake --install $build --prefix /opt/p" <<<"$commands" ||
  { say "make install does not pass DESTDIR and PREFIX to cmake --install:"; echo "$commands"; }

exit $fail
