#!/usr/bin/env bash
# voltage-profile: a chart from a voltage solution file of the 5-bus network
# at 330 MW (CR LF line ends, lowest magnitude 0.9192 at bus 5), the same
# file with LF line ends under the default chart name, and the refusals.
. "$(dirname "$0")/lib.sh"
tool=$tools/voltage-profile
fixture=$data/fivebus-330mw.txt

summary=$("$tool" "$fixture" "$scratch/crlf.png" 2>"$scratch/err")
[ $? -eq 0 ] || problem "CR LF file: $(cat "$scratch/err")"
check_png "$scratch/crlf.png"
expect_output "CR LF file" "$summary" \
  "$scratch/crlf.png: 5 buses, lowest magnitude 0.9192 pu at bus 5"

tr -d '\r' <"$fixture" >"$scratch/volts.txt"
(cd "$scratch" && "$tool" volts.txt >/dev/null 2>"$scratch/err") || problem "LF file: $(cat "$scratch/err")"
check_png "$scratch/volts-voltages.png"

# Bus numbers need not start at 1; a magnitude above 1.05 counts as highest.
printf 'T1\r\nT2\r\n   7     1.0700000000E+00     0.0E+00 \r\n   9     9.4000000000E-01    -1.0E-01 \r\n' \
  >"$scratch/two.txt"
summary=$("$tool" "$scratch/two.txt" "$scratch/two.png" 2>&1)
expect_output "two buses" "$summary" "$scratch/two.png: 2 buses, lowest magnitude 0.9400 pu at bus 9"
check_png "$scratch/two.png"

: >"$scratch/empty.txt"
printf 'only a title\r\nand another\r\n' >"$scratch/titles.txt"
sed '4s/9.9408846348E-01/9.94O8E-01/' "$fixture" >"$scratch/letter.txt"
sed '5s/ *-1.9849204623E-01 *//' "$fixture" >"$scratch/short.txt"
mkdir "$scratch/folder.txt"
refuses "missing file" voltage-profile "$scratch/none.txt" "$scratch/refused.png"
refuses "empty file" voltage-profile "$scratch/empty.txt" "$scratch/refused.png"
refuses "titles only" voltage-profile "$scratch/titles.txt" "$scratch/refused.png"
refuses "letter in a magnitude" voltage-profile "$scratch/letter.txt" "$scratch/refused.png"
expect_output "letter message" "$last_error" \
  "voltage-profile: $scratch/letter.txt: line 4: expected a bus number, a voltage magnitude and an angle"
refuses "line without its angle" voltage-profile "$scratch/short.txt" "$scratch/refused.png"
refuses "a folder" voltage-profile "$scratch/folder.txt" "$scratch/refused.png"
refuses "no arguments" voltage-profile
refuses "three arguments" voltage-profile a b c
finish
