#!/usr/bin/env bash
# Runs one recorded session with a console that has gone away: standard
# output a pipe whose reader has already gone, then standard output closed.
# Either way the session ends with status 0, writes nothing to standard error
# and leaves every expected file (printer spool, voltage file) byte for byte.
#   $1  the program
#   $2  the case folder, laid out as for run_transcript.sh
set -u
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
case_dir=$(cd "$2" && pwd)
. "$(dirname "$0")/case_folder.sh"
prepare_case "$case_dir"
# The pipe's read end is closed before the program starts, so its first write
# to the console meets a closed pipe; SIGPIPE is set back to its default.
run_with_closed_pipe() {
  timeout 60 perl -e '
    $SIG{PIPE} = "DEFAULT";
    pipe(my $r, my $w) or die "pipe: $!";
    close $r;
    open(STDOUT, ">&", $w) or die "stdout: $!";
    close $w;
    open(STDIN, "<", shift @ARGV) or die "stdin: $!";
    exec { $ARGV[0] } @ARGV or die "exec: $!";
  ' "$input" "$program" "${args[@]}"
}
# Descriptor 1 is free: no file the session opens may take it.
run_with_closed_stdout() {
  timeout 60 "$program" "${args[@]}" <"$input" >&-
}
fail=0
for how in closed_pipe closed_stdout; do
  rm -rf "$work"/*
  prepare_files "$case_dir" "$work"
  (cd "$work" && run_with_$how 2>"$work/.stderr")
  status=$?
  if [ $status -ne 0 ]; then
    echo "$how: exit status $status"; fail=1
  fi
  if [ -s "$work/.stderr" ]; then
    echo "$how: standard error holds:"; cat "$work/.stderr"; fail=1
  fi
  for f in "$case_dir"/expected/*; do
    n=$(basename "$f")
    if [ ! -f "$work/$n" ]; then
      echo "$how: file $n was not written"; fail=1
    elif ! cmp -s "$f" "$work/$n"; then
      echo "$how: file $n differs: $(wc -c <"$work/$n") of $(wc -c <"$f") bytes"; fail=1
    fi
  done
done
exit $fail
