# Sourced by the session runners: the session's folder for one recorded case.
# Sets `work` (a scratch folder removed at exit, holding the case's data
# files: every file of the case but stdin, stdout, expected/, absent and
# args), `input` (the case's keyboard answers, or /dev/null) and `args` (the
# program's command-line arguments, one a line in the case's args file; none
# without it).
#   $1  the case folder
prepare_case() {
  local case_dir=$1
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  prepare_files "$case_dir" "$work"
  input=/dev/null
  [ -f "$case_dir/stdin" ] && input="$case_dir/stdin"
  args=()
  [ -f "$case_dir/args" ] && mapfile -t args <"$case_dir/args"
  return 0
}

# Copies the case's data files into `folder` (for a session run again there).
#   $1  the case folder   $2  the folder
prepare_files() {
  local case_dir=$1 folder=$2 f n
  for f in "$case_dir"/*; do
    n=$(basename "$f")
    case "$n" in
      stdin|stdout|expected|absent|args) ;;
      *) cp -r "$f" "$folder/" ;;
    esac
  done
}
