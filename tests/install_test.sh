#!/usr/bin/env bash
# Installs the built tree into a scratch prefix and uses what was installed:
# the programs, their manual pages, the examples and the chart tools, and
# the same tree staged under DESTDIR.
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
  page=$prefix/share/man/man1/$program.1
  cmp -s "$source/man/$program.1" "$page" || say "share/man/man1/$program.1 is not the page of man/"
done

for f in "$source"/examples/*; do
  n=$(basename "$f")
  installed=$prefix/share/powerstudies/examples/$n
  cmp -s "$f" "$installed" || say "example $n is not installed"
  if [ -x "$f" ] && [ ! -x "$installed" ]; then say "example $n lost its execute bit"; fi
done

if [ -d "$source/tools" ]; then
  for f in "$source"/tools/*; do
    n=$(basename "$f")
    [ -f "$f" ] || continue
    case "$n" in *test* | CMakeLists.txt) continue ;; esac
    installed=$prefix/share/powerstudies/tools/$n
    cmp -s "$f" "$installed" || say "tool $n is not installed"
    if [ -x "$f" ] && [ ! -x "$installed" ]; then say "tool $n is not installed as a program"; fi
  done
fi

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
  for program in gridflow opsched linopt; do
    if ! MANPAGER=cat man -l "$prefix/share/man/man1/$program.1" >"$work/page" 2>"$work/err"; then
      say "man -l on the installed $program.1 failed:"; cat "$work/err"
    elif ! grep -q "DIAGNOSTICS" "$work/page"; then
      say "man -l on the installed $program.1 rendered no DIAGNOSTICS section"
    fi
  done
else
  echo "man is not installed: the man -l step is skipped"
fi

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
