#!/usr/bin/env bash
# Runs one recorded session under a file-size limit (ulimit -f), which makes
# a write fail part-way as a disk that fills does. The session must end with
# status 0 and nothing on standard error, and take the usual failure paths:
#   a spool (an expected *.prn file): the spool already holds whole lines up
#     to about half the report's length below the limit; afterwards it holds
#     whole lines only, and the report's cut rest is on the console right
#     after the printer's failure line, so nothing is lost or doubled;
#   any other expected file (a voltage file), under a limit of 0: the file is
#     empty and the console reports "Disk write error" on its line 1.
#   $1  the program
#   $2  the case folder, laid out as for run_transcript.sh (its args file too)
set -u
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
case_dir=$(cd "$2" && pwd)
. "$(dirname "$0")/case_folder.sh"
prepare_case "$case_dir"
LIMIT_BLOCKS=8  # of 1024 bytes
fail=0
say() { echo "$*"; fail=1; }

# Runs the session under a limit of $1 blocks. The limit is the program's
# alone: its console and standard error go through pipes to files written
# without it.
run_limited() {
  (cd "$work" && {
    {
      (ulimit -f "$1" && exec timeout 60 "$program" "${args[@]}") <"$input" 2>&1 1>&3 3>&-
      echo $? >"$work/.status"
    } | cat >"$work/.stderr"
  } 3>&1 | cat >"$work/.stdout")
  status=$(cat "$work/.status")
  [ "$status" -eq 0 ] || say "exit status $status"
  [ -s "$work/.stderr" ] && { say "standard error holds:"; cat "$work/.stderr"; }
}

# What a failed run leaves, for a failure that does not come again when the
# test is run once more: the limits and the free space it ran under, the end
# of the spool and the console.
show_run() {
  echo "file-size limit of this shell: $(ulimit -f) blocks; free in the work folder: $(df -Pk "$work" | awk 'NR == 2 {print $4}') KiB"
  echo "--- the last lines of $1:"; tail -n 3 "$work/$1"
  echo "--- the console:"; cat "$work/.stdout"
}

for f in "$case_dir"/expected/*; do
  n=$(basename "$f")
  rm -rf "${work:?}"/*
  prepare_files "$case_dir" "$work"
  case "$n" in
    *.prn)
      report_size=$(wc -c <"$f")
      filler_lines=$(((LIMIT_BLOCKS * 1024 - report_size / 2) / 64))
      perl -e 'print "x" x 63, "\n" for 1 .. shift' "$filler_lines" >"$work/$n"
      run_limited $LIMIT_BLOCKS
      perl -e '
        my ($expected, $spool, $console, $filler, $name) = @ARGV;
        local $/;
        sub slurp { open(my $h, "<", shift) or return ""; my $t = <$h>; return defined $t ? $t : "" }
        my ($report, $held, $screen) = (slurp($expected), slurp($spool), slurp($console));
        my $failure = "Printer file $name cannot be written (File too large); " .
                      "printing to the screen instead.\n";
        my $fill = ("x" x 63 . "\n") x $filler;
        my @faults;
        push @faults, "the spool lost what it held" if substr($held, 0, length $fill) ne $fill;
        push @faults, "the spool does not end in a line end" if $held !~ /\n\z/;
        my $printed = substr($held, length $fill);
        if (substr($report, 0, length $printed) ne $printed) {
          push @faults, "the spool does not hold the start of the report";
        } else {
          my $rest = substr($report, length $printed);
          push @faults, "the limit did not cut the report" if $rest eq "";
          push @faults, "the console does not go on with the report from the cut line"
            if index($screen, $failure . $rest) < 0;
        }
        print "$_\n" for @faults;
        exit(@faults ? 1 : 0);
      ' "$f" "$work/$n" "$work/.stdout" "$filler_lines" "$n" || { fail=1; show_run "$n"; }
      ;;
    *)
      run_limited 0
      [ -f "$work/$n" ] && [ ! -s "$work/$n" ] || say "file $n is not there and empty"
      perl -e '
        local $/; my $screen = <STDIN>;
        exit(index($screen, "\aDisk write error \n error on line 1 of input file \n") < 0);
      ' <"$work/.stdout" || say "no \"Disk write error\" on line 1 of $n"
      ;;
  esac
done
exit $fail
