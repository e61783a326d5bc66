#!/usr/bin/env bash
# Checks that a libFuzzer report and its reproducer survive a session's
# limits: BUILD/bin/limits_check hangs or aborts on an input of 200 bytes
# under a file-size limit of 10 bytes with the descriptors exhausted; the
# timeout's and the crash's reproducers must be the whole input and the
# logs must hold libFuzzer's summary.
#   $1  the fuzz build folder
set -u
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for kind in hang abort; do
  mkdir -p "$work/$kind/corpus" "$work/$kind/found"
  { printf '%s' "$kind"; head -c $((200 - ${#kind})) /dev/zero | tr '\0' x; } \
    >"$work/$kind/corpus/input"
  "$build/bin/limits_check" -timeout=2 -artifact_prefix="$work/$kind/found/" \
    "$work/$kind/corpus" >"$work/$kind/log" 2>&1
  found=$(ls "$work/$kind/found")
  if [ "$(cat "$work/$kind/found/"* 2>/dev/null | wc -c)" -ne 200 ] ||
    ! grep -q '^SUMMARY: libFuzzer: ' "$work/$kind/log"; then
    echo "limits_check: the $kind reproducer (${found:-none}) or its report was cut by the session's limits" >&2
    tail -5 "$work/$kind/log" >&2
    status=1
  fi
done
exit $status
