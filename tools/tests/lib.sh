# Shared checks of the chart tool tests; sourced by the *_test.sh scripts.
# A test script exits 77 (skipped) when gnuplot is not installed.
set -u
tools=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
data=$tools/tests/data
failures=0
if ! command -v gnuplot >/dev/null 2>&1; then
  echo "gnuplot is not installed (Debian package gnuplot-nox): skipped"
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

problem() { echo "FAIL: $*"; failures=$((failures + 1)); }

# png_size FILE: "width height" from the IHDR chunk, or nothing if FILE is
# not a PNG (8-byte signature, then the IHDR chunk).
png_size() {
  local bytes
  bytes=$(od -An -tx1 -N24 "$1" 2>/dev/null | tr -d ' \n')
  [ "${bytes:0:16}" = 89504e470d0a1a0a ] || return 0
  [ "${bytes:24:8}" = 49484452 ] || return 0
  echo "$((16#${bytes:32:8})) $((16#${bytes:40:8}))"
}

# check_png FILE: a PNG of a chart's size (400..4000 by 300..4000 pixels)
# with more in it than an empty canvas.
check_png() {
  local size w h bytes
  if [ ! -f "$1" ]; then problem "$1 was not written"; return; fi
  size=$(png_size "$1")
  if [ -z "$size" ]; then problem "$1 is not a PNG"; return; fi
  read -r w h <<<"$size"
  if [ "$w" -lt 400 ] || [ "$w" -gt 4000 ] || [ "$h" -lt 300 ] || [ "$h" -gt 4000 ]; then
    problem "$1 is $w by $h pixels"
  fi
  bytes=$(wc -c <"$1")
  [ "$bytes" -ge 8000 ] || problem "$1 has only $bytes bytes: an empty chart?"
}

# expect_output DESCRIPTION ACTUAL EXPECTED
expect_output() {
  [ "$2" = "$3" ] || problem "$1: got '$2', expected '$3'"
}

# refuses DESCRIPTION TOOL ARGS...: a non-zero exit status, exactly one line
# on standard error naming the tool, nothing on standard
# output, and no chart left at $scratch/refused.png.
refuses() {
  local what=$1 tool=$2
  shift 2
  rm -f "$scratch/refused.png"
  "$tools/$tool" "$@" >"$scratch/out" 2>"$scratch/err"
  local status=$?
  [ "$status" -ne 0 ] || problem "$what: exit status 0"
  [ "$(wc -l <"$scratch/err")" -eq 1 ] || problem "$what: stderr is not one line: $(cat "$scratch/err")"
  grep -q "$tool" "$scratch/err" || problem "$what: stderr does not name $tool: $(cat "$scratch/err")"
  [ ! -s "$scratch/out" ] || problem "$what: wrote to stdout: $(head -n 2 "$scratch/out")"
  [ ! -e "$scratch/refused.png" ] || problem "$what: left a chart behind"
  last_error=$(cat "$scratch/err")
}

finish() {
  if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all checks passed"
}
