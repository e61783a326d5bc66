#!/usr/bin/env bash
# Lints one manual page: groff must render it without a single warning, at
# its own width and at the narrower widths a terminal may give man, and the
# page must have every section a reader looks for in a page of its kind.
#   $1  the page   $2  its kind: program (a dialog program) or tool (a chart tool)
# Exit 77 (skipped) where groff is not installed.
set -u
page=$1
kind=${2:-program}
case $kind in
  program) sections=(NAME SYNOPSIS DESCRIPTION DIALOG "DATA FILE" REPORTS FILES LIMITS
                     DIAGNOSTICS "EXIT STATUS" EXAMPLES "SEE ALSO") ;;
  tool) sections=(NAME SYNOPSIS DESCRIPTION OPTIONS DIAGNOSTICS "EXIT STATUS" EXAMPLES "SEE ALSO") ;;
  *) echo "lint.sh: the kind is program or tool, not '$kind'"; exit 2 ;;
esac
command -v groff >/dev/null || { echo "groff is not installed (Debian package groff): lint skipped"; exit 77; }
fail=0
for width in "" -rLL=72n -rLL=65n; do
  # shellcheck disable=SC2086  # an empty width adds no argument
  warnings=$(groff -man -Tutf8 -ww -z $width "$page" 2>&1)
  if [ -n "$warnings" ]; then
    echo "groff ${width:-(default width)} warns on $page:"; echo "$warnings"; fail=1
  fi
done
for section in "${sections[@]}"; do
  grep -qx "\.SH \"\?$section\"\?" "$page" || { echo "$page has no section $section"; fail=1; }
done
# whatis and apropos read the NAME line as "name \- summary".
name=$(basename "$page" .1)
sed -n '/^\.SH NAME$/{n;p;q}' "$page" | grep -q "^$name \\\\- ." ||
  { echo "$page: the NAME line is not '$name \\- summary'"; fail=1; }
# Every page that SEE ALSO names is one of man/ or one of another package.
others=" gnuplot "
for ref in $(sed -n '/^\.SH "\?SEE ALSO"\?$/,/^\.SH/s/^\.BR \([^ ]*\) (1).*/\1/p' "$page" | sed 's/\\-/-/g'); do
  [ -f "$(dirname "$page")/$ref.1" ] || [[ $others == *" $ref "* ]] ||
    { echo "$page: SEE ALSO names $ref(1), which is no page of man/"; fail=1; }
done
exit $fail
