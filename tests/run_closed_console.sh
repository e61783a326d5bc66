#!/usr/bin/env bash
# Runs one recorded session with standard output a pipe whose reader has
# already gone away, and checks that the session still ends with status 0 and
# leaves every expected file (printer spool, voltage file) in full.
#   $1  the program
#   $2  the case folder, laid out as for run_transcript.sh
set -u
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
case_dir=$(cd "$2" && pwd)
. "$(dirname "$0")/case_folder.sh"
prepare_case "$case_dir"
# The pipe's read end is closed before the program starts, so its first write
# to the console meets a closed pipe; SIGPIPE is set back to its default.
(cd "$work" && timeout 60 perl -e '
  $SIG{PIPE} = "DEFAULT";
  pipe(my $r, my $w) or die "pipe: $!";
  close $r;
  open(STDOUT, ">&", $w) or die "stdout: $!";
  close $w;
  open(STDIN, "<", shift @ARGV) or die "stdin: $!";
  exec { $ARGV[0] } @ARGV or die "exec: $!";
' "$input" "$program" 2>"$work/.stderr")
status=$?
fail=0
if [ $status -ne 0 ]; then
  echo "exit status $status"; cat "$work/.stderr"; fail=1
fi
for f in "$case_dir"/expected/*; do
  n=$(basename "$f")
  if [ ! -f "$work/$n" ]; then
    echo "file $n was not written"; fail=1
  elif ! cmp -s "$f" "$work/$n"; then
    echo "file $n differs: $(wc -c <"$work/$n") of $(wc -c <"$f") bytes"; fail=1
  fi
done
exit $fail
