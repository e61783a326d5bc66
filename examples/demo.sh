#!/usr/bin/env bash
# Scripted sessions of the three programs on the bundled examples: the keyboard
# answers of each come from examples/<program>_demo.keys. They run in a
# scratch folder, so the printer spool and written files do not pile up here.
set -u
bin=$(cd "${1:-build/bin}" && pwd)
examples=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$examples"/*.dat "$work"/
cd "$work" || exit 1

for program in gridflow opsched linopt; do
  keys="$examples/${program}_demo.keys"
  [ -f "$keys" ] || continue
  echo "=================================================================="
  echo " $program, answering from examples/${program}_demo.keys"
  echo "=================================================================="
  "$bin/$program" <"$keys"
  echo
  for f in *.txt *.prn; do
    [ -f "$f" ] || continue
    echo "------------------------------ $f ------------------------------"
    cat "$f"
    rm -f "$f"
  done
done
