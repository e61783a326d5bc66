#!/usr/bin/env bash
# Lints one manual page: groff must render it without a single warning, at
# its own width and at the narrower widths a terminal may give man, and the
# page must have every section a reader looks for.
#   $1  the page
# Exit 77 (skipped) where groff is not installed.
set -u
page=$1
command -v groff >/dev/null || { echo "groff is not installed (Debian package groff): lint skipped"; exit 77; }
fail=0
for width in "" -rLL=72n -rLL=65n; do
  # shellcheck disable=SC2086  # an empty width adds no argument
  warnings=$(groff -man -Tutf8 -ww -z $width "$page" 2>&1)
  if [ -n "$warnings" ]; then
    echo "groff ${width:-(default width)} warns on $page:"; echo "$warnings"; fail=1
  fi
done
for section in NAME SYNOPSIS DESCRIPTION DIALOG "DATA FILE" REPORTS FILES LIMITS \
    DIAGNOSTICS "EXIT STATUS" EXAMPLES "SEE ALSO"; do
  grep -qx "\.SH \"\?$section\"\?" "$page" || { echo "$page has no section $section"; fail=1; }
done
# whatis and apropos read the NAME line as "name \- summary".
name=$(basename "$page" .1)
sed -n '/^\.SH NAME$/{n;p;q}' "$page" | grep -q "^$name \\\\- ." ||
  { echo "$page: the NAME line is not '$name \\- summary'"; fail=1; }
exit $fail
