# Sourced by run.sh and merge.sh. fuzz_targets BUILD: the names of the fuzz
# programs BUILD/bin/fuzz_* holds (fuzz/CMakeLists.txt lists the targets),
# one a line, without the replay programs of the tests; fails when there is
# none.
fuzz_targets() {
  local program name found=0
  for program in "$1"/bin/fuzz_*; do
    name=${program##*/fuzz_}
    if [ -x "$program" ] && [[ $name != replay_* ]]; then
      echo "$name"
      found=1
    fi
  done
  if [ $found -eq 0 ]; then
    echo "no fuzz programs in $1/bin (configure it with -DPOWERSTUDIES_FUZZ=ON and build fuzz_targets)" >&2
    return 1
  fi
}
