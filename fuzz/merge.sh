#!/usr/bin/env bash
# Minimises the committed seed corpora with libFuzzer's -merge=1: every
# input of fuzz/corpus/<target>/, of the fuzzing runs (<build>/fuzz-corpus/)
# and of the raw seeds that make_seeds.py writes, is kept only when it adds
# coverage. The result replaces fuzz/corpus/<target>/.
#   $1  the fuzz build folder    FUZZ_TARGETS  the targets (default: every fuzz_* built)
set -eu
build=$(cd "$1" && pwd)
fuzz=$(cd "$(dirname "$0")" && pwd)
. "$fuzz/targets.sh"
targets=${FUZZ_TARGETS:-$(fuzz_targets "$build")} || exit 2
seeds=$(mktemp -d)
trap 'rm -rf "$seeds"' EXIT
"$fuzz/make_seeds.py" "$seeds/raw"
for target in $targets; do
  mkdir -p "$fuzz/corpus/$target" "$build/fuzz-corpus/$target" "$seeds/raw/$target"
  merged="$seeds/merged-$target"
  mkdir -p "$merged"
  "$build/bin/fuzz_$target" -merge=1 -timeout=20 -rss_limit_mb=2048 "$merged" \
    "$fuzz/corpus/$target" "$build/fuzz-corpus/$target" "$seeds/raw/$target" \
    >"$build/merge-$target.log" 2>&1
  rm -rf "$fuzz/corpus/$target"
  mv "$merged" "$fuzz/corpus/$target"
  echo "$target: $(ls "$fuzz/corpus/$target" | wc -l) inputs"
done
