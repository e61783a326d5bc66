#!/usr/bin/env bash
# make package builds the Debian package; its contents are listed, it is
# unpacked into a scratch root (dpkg -x) and what it installed runs there;
# lintian, where it is installed, finds no error in it.
#   $1  the source folder   $2  the package's build folder   $3  the project version
set -u
source=$1
package_build=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "$*"; fail=1; }

# make package as a user types it, not as a part of the make that runs the tests.
if ! env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS \
    make -C "$source" package PACKAGE_BUILD="$package_build" JOBS=4 >"$work/make.log" 2>&1; then
  tail -n 20 "$work/make.log"; exit 1
fi
deb=$package_build/powerstudies_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { say "make package wrote no $deb"; exit 1; }

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = powerstudies ] || say "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || say "Version: $(field Version), expected $version"
[[ "$(field Depends)" =~ ^libc6(\ \(\>=\ [0-9.]+\))?$ ]] || say "Depends: $(field Depends), expected libc6 alone"
[ "$(field Recommends)" = gnuplot-nox ] || say "Recommends: $(field Recommends), expected gnuplot-nox"

# The contents: everything under /usr, the manual pages compressed.
dpkg-deb -c "$deb" | awk '{ print $6 }' >"$work/contents"
grep -v '^\./usr/' "$work/contents" | grep -v '^\./$' >"$work/outside"
[ ! -s "$work/outside" ] || say "the package holds files outside /usr: $(head -n 3 "$work/outside")"
for f in bin/gridflow bin/opsched bin/linopt bin/gridflow-voltage-profile bin/gridflow-pv-curve \
    bin/opsched-commitment-chart share/doc/powerstudies/copyright share/doc/powerstudies/changelog.gz \
    share/powerstudies/examples/demo.sh share/powerstudies/examples/README.md \
    share/powerstudies/examples/fivebus.dat share/powerstudies/examples/gridflow_fivebus.keys; do
  grep -qx "\./usr/$f" "$work/contents" || say "the package lacks /usr/$f"
done
for page in "$source"/man/*.1; do
  grep -qx "\./usr/share/man/man1/$(basename "$page").gz" "$work/contents" ||
    say "the package lacks /usr/share/man/man1/$(basename "$page").gz"
done

# Unpacked into a scratch root, the programs run there.
root=$work/root
dpkg -x "$deb" "$root" || { say "dpkg -x failed"; exit 1; }
out=$("$root/usr/bin/linopt" --version)
[ "$out" = "linopt (powerstudies) $version" ] || say "the packaged linopt --version printed '$out'"
# minimise x with x >= 2 and 0 <= x <= 10: x = 2.
mkdir "$work/session"
printf 'ONE ROW\nx at least 2\n1 1\n1\n0\n1 > 2\n1 0 10 x\n' >"$work/session/one.dat"
out=$(cd "$work/session" && printf 'n\nn\none.dat\n' | "$root/usr/bin/linopt")
grep -qx ' 1       0.0000       2.0000      10.0000 x' <<<"$out" ||
  { say "the packaged linopt did not solve x = 2:"; echo "$out"; }
# The packaged programs need the C library alone, as Depends says.
for program in gridflow opsched linopt; do
  needed=$(LC_ALL=C readelf -d "$root/usr/bin/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort | tr '\n' ' ')
  case " $needed" in
    *" libc.so.6 "*) ;;
    *) say "the packaged $program does not link the C library dynamically: $needed" ;;
  esac
  for lib in $needed; do
    case $lib in libc.so.6 | libm.so.6 | ld-linux*.so.*) ;; *) say "the packaged $program needs $lib" ;; esac
  done
done
# The packaged demo runs the packaged programs from a folder of one's own.
mkdir "$work/demo"
(cd "$work/demo" && "$root/usr/share/powerstudies/examples/demo.sh" >"$work/demo.out" 2>&1) ||
  { say "the packaged demo.sh failed:"; tail -n 5 "$work/demo.out"; }
grep -q "^ linopt, answering from linopt_production.keys" "$work/demo.out" ||
  say "the packaged demo.sh ran no linopt session"

if command -v lintian >/dev/null; then
  lintian "$deb" >"$work/lintian.out" 2>&1
  if grep -q '^E: ' "$work/lintian.out"; then
    say "lintian finds errors in the package:"; grep '^E: ' "$work/lintian.out"
  fi
else
  echo "lintian is not installed (Debian package lintian): the lintian check is skipped"
fi
exit $fail
