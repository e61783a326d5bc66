#!/usr/bin/env bash
# Line coverage that each program's seed corpora reach: the replay programs
# built with clang's source coverage (in build-fuzz-coverage), every input of
# the program's corpora in fuzz/corpus/ run (its session, its reader and its
# tool modes: --check, the importers, --export-mps; not the number writer's),
# and the lines of the program's own code and of common/ counted (tests and
# main.cpp, which the targets stand in for, are not counted), then common/
# by all those corpora together.
# A further figure counts of common/ only the functions that the program
# links: the programs are built once more (in <build>/linked) with every
# function in a section of its own and linked with --gc-sections, so the
# functions that nothing reachable from main refers to are dropped (a number
# form the program never writes, a reading it never does). Those that only
# main can reach still count.
#   $1  the coverage build folder (default build-fuzz-coverage)
#   FUZZ_JOBS  parallel build jobs (default: the number of cores)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-fuzz-coverage}
jobs=${FUZZ_JOBS:-$(nproc)}
flags="-fprofile-instr-generate -fcoverage-mapping"
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DPOWERSTUDIES_STATIC_RUNTIME=OFF -DCMAKE_CXX_FLAGS="$flags -Wno-sign-conversion" \
  -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake -S "$root" -B "$build/linked" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DPOWERSTUDIES_STATIC_RUNTIME=OFF -DCMAKE_CXX_FLAGS="-ffunction-sections -Wno-sign-conversion" \
  -DCMAKE_EXE_LINKER_FLAGS="-Wl,--gc-sections" >/dev/null
cmake --build "$build/linked" -j "$jobs" --target gridflow opsched linopt >/dev/null 2>&1
# The targets of a program's corpora.
program_targets() {
  case $1 in
    gridflow) echo gridflow_session gridflow_reader gridflow_check gridflow_import ;;
    opsched) echo opsched_session opsched_reader opsched_check ;;
    linopt) echo linopt_session linopt_reader linopt_check linopt_mps_import linopt_export_mps ;;
  esac
}
for program in gridflow opsched linopt; do
  kinds=$(program_targets $program)
  # shellcheck disable=SC2046
  cmake --build "$build" -j "$jobs" --target $(printf 'fuzz_replay_%s ' $kinds) >/dev/null 2>&1
  profiles="$build/coverage-$program"
  rm -rf "$profiles" && mkdir -p "$profiles"
  objects=()
  for kind in $kinds; do
    LLVM_PROFILE_FILE="$profiles/$kind.profraw" "$build/bin/fuzz_replay_$kind" \
      "$root/fuzz/corpus/$kind" >/dev/null 2>&1
    objects+=(-object "$build/bin/fuzz_replay_$kind")
  done
  llvm-profdata-14 merge -o "$profiles/all.profdata" "$profiles"/*.profraw
  for part in "$program" common; do
    sources=$(ls "$root/$part"/*.cpp | grep -v -e '_test\.cpp$' -e '/main\.cpp$')
    # shellcheck disable=SC2086
    llvm-cov-14 report "${objects[@]:1}" \
      -instr-profile="$profiles/all.profdata" $sources >"$profiles/$part.txt"
    echo "$program corpus, $part/: $(awk '/^TOTAL/ {print $(NF-3)}' "$profiles/$part.txt") of lines" \
      "(report: $profiles/$part.txt)"
  done
  # shellcheck disable=SC2086
  "$root/fuzz/linked_lines.py" --missed "$build/linked/bin/$program" "$profiles/all.profdata" \
    $(printf "$build/bin/fuzz_replay_%s " $kinds) -- $sources >"$profiles/common-linked.txt"
  echo "$program corpus, common/ functions $program links:" \
    "$(tail -1 "$profiles/common-linked.txt" | awk '{printf "%.2f%% of %d lines", 100 * $1 / $2, $2}')" \
    "(missed lines: $profiles/common-linked.txt)"
done
# common/ as the three programs' corpora reach it together (some of it only
# one program calls: the yes/no answer, the file writer).
objects=()
for program in gridflow opsched linopt; do
  for kind in $(program_targets $program); do objects+=(-object "$build/bin/fuzz_replay_$kind"); done
done
llvm-profdata-14 merge -o "$build/coverage-all.profdata" "$build"/coverage-*/*.profraw
# shellcheck disable=SC2046
llvm-cov-14 report "${objects[@]:1}" -instr-profile="$build/coverage-all.profdata" \
  $(ls "$root"/common/*.cpp | grep -v '_test\.cpp$') >"$build/coverage-common.txt"
echo "all corpora, common/: $(awk '/^TOTAL/ {print $(NF-3)}' "$build/coverage-common.txt") of lines" \
  "(report: $build/coverage-common.txt)"
