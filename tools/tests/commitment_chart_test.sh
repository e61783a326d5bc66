#!/usr/bin/env bash
# commitment-chart: charts from the two-unit study's printer spool and screen
# capture (2 units, 2 periods, total cost 481.00 R), the last of several runs,
# a capture with terminal cursor sequences, and the refusals.
. "$(dirname "$0")/lib.sh"
tool=$tools/commitment-chart
source_dir=$(cd "$tools/.." && pwd)
spool=$source_dir/opsched/transcripts/printer_output/expected/opsched.prn
capture=$source_dir/opsched/transcripts/worked_two_unit_study/stdout

summary=$("$tool" "$spool" "$scratch/spool.png" 2>&1)
expect_output "spool" "$summary" "$scratch/spool.png: 2 units, 2 periods, total cost 481.00 R"
check_png "$scratch/spool.png"

cp "$capture" "$scratch/capture.txt"
summary=$(cd "$scratch" && "$tool" capture.txt 2>&1)
expect_output "screen capture" "$summary" "capture-commitment.png: 2 units, 2 periods, total cost 481.00 R"
check_png "$scratch/capture-commitment.png"

# Two runs in one report: the first altered to 3 units and another cost;
# the last one is drawn.
sed -e 's/TOTAL COST = 481.00/TOTAL COST = 999.00/' \
    -e 's/^\(               1   2\)\(       R\/HR\)/\1   3\2/' \
    -e 's/^\(   [12]      [23]   O[NF ]* O[NF ]*\)\( *[0-9]* *[0-9.]*\)$/\1 ON \2/' "$capture" \
  >"$scratch/runs.txt"
grep -q '999.00' "$scratch/runs.txt" && grep -q '   1   2   3' "$scratch/runs.txt" ||
  problem "the altered first run was not made"
summary=$("$tool" "$scratch/runs.txt" "$scratch/runs.png" 2>&1)
expect_output "altered run alone" "$summary" "$scratch/runs.png: 3 units, 2 periods, total cost 999.00 R"
cat "$spool" >>"$scratch/runs.txt"
summary=$("$tool" "$scratch/runs.txt" "$scratch/runs.png" 2>&1)
expect_output "last of two runs" "$summary" "$scratch/runs.png: 2 units, 2 periods, total cost 481.00 R"

# A terminal capture: CR LF, cursor placement and clearing to the end of a row.
sed -e 's/^/\x1b[5;1H/' -e 's/$/\x1b[K\r/' "$capture" >"$scratch/terminal.txt"
summary=$("$tool" "$scratch/terminal.txt" "$scratch/terminal.png" 2>&1)
expect_output "terminal capture" "$summary" "$scratch/terminal.png: 2 units, 2 periods, total cost 481.00 R"
check_png "$scratch/terminal.png"

: >"$scratch/empty.txt"
sed '/^OPTIMUM COMMITMENT SCHEDULE/,$d' "$capture" >"$scratch/nosolution.txt"
echo "THERE IS NO SOLUTION" >>"$scratch/nosolution.txt"
sed '/^   1      3   ON  OFF/d' "$capture" >"$scratch/gap.txt"
sed 's/^\(   2      2   ON  \)ON /\1UP /' "$capture" >"$scratch/status.txt"
refuses "missing report" commitment-chart "$scratch/none.txt" "$scratch/refused.png"
refuses "empty report" commitment-chart "$scratch/empty.txt" "$scratch/refused.png"
refuses "no solution" commitment-chart "$scratch/nosolution.txt" "$scratch/refused.png"
case $last_error in *"THERE IS NO SOLUTION"*) ;; *) problem "no solution message: $last_error" ;; esac
refuses "not an opsched report" commitment-chart "$data/fivebus-330mw.txt" "$scratch/refused.png"
refuses "a period missing" commitment-chart "$scratch/gap.txt" "$scratch/refused.png"
refuses "a status neither ON nor OFF" commitment-chart "$scratch/status.txt" "$scratch/refused.png"
refuses "no arguments" commitment-chart
finish
