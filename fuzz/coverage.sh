#!/usr/bin/env bash
# Line coverage that each program's seed corpus reaches: the replay programs
# built with clang's source coverage (in build-fuzz-coverage), every input of
# fuzz/corpus/<program>_session/ and <program>_reader/ run (the importers'
# and the number writer's corpora are not), and the lines of the program's
# own code and of common/ counted (tests and main.cpp, which the targets
# stand in for, are not counted), then common/ by those six corpora together.
# A further figure counts of common/ only the functions that the program
# links: the programs are built once more (in <build>/linked) with every
# function in a section of its own and linked with --gc-sections, so the
# functions that nothing reachable from main refers to are dropped (a number
# form the program never writes, a reading it never does). Those that only
# main can reach still count.
#   $1  the coverage build folder (default build-fuzz-coverage)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-fuzz-coverage}
flags="-fprofile-instr-generate -fcoverage-mapping"
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DPOWERSTUDIES_STATIC_RUNTIME=OFF -DCMAKE_CXX_FLAGS="$flags -Wno-sign-conversion" \
  -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake -S "$root" -B "$build/linked" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DPOWERSTUDIES_STATIC_RUNTIME=OFF -DCMAKE_CXX_FLAGS="-ffunction-sections -Wno-sign-conversion" \
  -DCMAKE_EXE_LINKER_FLAGS="-Wl,--gc-sections" >/dev/null
cmake --build "$build/linked" -j "$(nproc)" --target gridflow opsched linopt >/dev/null 2>&1
for program in gridflow opsched linopt; do
  cmake --build "$build" -j "$(nproc)" --target fuzz_replay_${program}_session \
    fuzz_replay_${program}_reader >/dev/null 2>&1
  profiles="$build/coverage-$program"
  rm -rf "$profiles" && mkdir -p "$profiles"
  for kind in session reader; do
    LLVM_PROFILE_FILE="$profiles/$kind.profraw" "$build/bin/fuzz_replay_${program}_$kind" \
      "$root/fuzz/corpus/${program}_$kind" >/dev/null 2>&1
  done
  llvm-profdata-14 merge -o "$profiles/all.profdata" "$profiles"/*.profraw
  for part in "$program" common; do
    sources=$(ls "$root/$part"/*.cpp | grep -v -e '_test\.cpp$' -e '/main\.cpp$')
    # shellcheck disable=SC2086
    llvm-cov-14 report "$build/bin/fuzz_replay_${program}_session" \
      -object "$build/bin/fuzz_replay_${program}_reader" \
      -instr-profile="$profiles/all.profdata" $sources >"$profiles/$part.txt"
    echo "$program corpus, $part/: $(awk '/^TOTAL/ {print $(NF-3)}' "$profiles/$part.txt") of lines" \
      "(report: $profiles/$part.txt)"
  done
  # shellcheck disable=SC2086
  "$root/fuzz/linked_lines.py" --missed "$build/linked/bin/$program" "$profiles/all.profdata" \
    "$build/bin/fuzz_replay_${program}_session" "$build/bin/fuzz_replay_${program}_reader" \
    -- $sources >"$profiles/common-linked.txt"
  echo "$program corpus, common/ functions $program links:" \
    "$(tail -1 "$profiles/common-linked.txt" | awk '{printf "%.2f%% of %d lines", 100 * $1 / $2, $2}')" \
    "(missed lines: $profiles/common-linked.txt)"
done
# common/ as the three programs' corpora reach it together (some of it only
# one program calls: the yes/no answer, the file writer).
objects=()
for program in gridflow opsched linopt; do
  objects+=(-object "$build/bin/fuzz_replay_${program}_session" -object "$build/bin/fuzz_replay_${program}_reader")
done
llvm-profdata-14 merge -o "$build/coverage-all.profdata" "$build"/coverage-*/*.profraw
# shellcheck disable=SC2046
llvm-cov-14 report "${objects[@]:1}" -instr-profile="$build/coverage-all.profdata" \
  $(ls "$root"/common/*.cpp | grep -v '_test\.cpp$') >"$build/coverage-common.txt"
echo "all corpora, common/: $(awk '/^TOTAL/ {print $(NF-3)}' "$build/coverage-common.txt") of lines" \
  "(report: $build/coverage-common.txt)"
