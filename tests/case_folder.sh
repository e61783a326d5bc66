# Sourced by the session runners: the session's folder for one recorded case.
# Sets `work` (a scratch folder removed at exit, holding the case's data
# files: every file of the case but stdin, stdout, expected/ and absent) and
# `input` (the case's keyboard answers, or /dev/null).
#   $1  the case folder
prepare_case() {
  local case_dir=$1 f n
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  for f in "$case_dir"/*; do
    n=$(basename "$f")
    case "$n" in
      stdin|stdout|expected|absent) ;;
      *) cp -r "$f" "$work/" ;;
    esac
  done
  input=/dev/null
  [ -f "$case_dir/stdin" ] && input="$case_dir/stdin"
  return 0
}
