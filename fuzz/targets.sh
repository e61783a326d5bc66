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

# fuzz_dictionary FUZZ TARGET OUT: writes TARGET's libFuzzer dictionary to
# OUT and succeeds when it has one: FUZZ/TARGET.dict, and for a tool-mode
# target the directives of its input (tool_session.dict) and, where the
# input is a program's data file (--check, --export-mps), that program's
# reader dictionary.
fuzz_dictionary() {
  local fuzz=$1 target=$2 out=$3 parts=()
  [ -f "$fuzz/$target.dict" ] && parts+=("$fuzz/$target.dict")
  case $target in
    *_check | *_import | *_export_*) parts+=("$fuzz/tool_session.dict") ;;
  esac
  case $target in
    *_check | *_export_*) parts+=("$fuzz/${target%%_*}_reader.dict") ;;
  esac
  [ ${#parts[@]} -gt 0 ] || return 1
  cat "${parts[@]}" >"$out"
}
