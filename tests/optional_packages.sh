#!/usr/bin/env bash
# One line for each optional package that is not installed: its Debian name
# and the checks of make test that are skipped without it (make deps
# installs them all). Always exits 0.
missing() { printf '%s is not installed (Debian package %s): %s skipped\n' "$1" "$2" "$3"; }
command -v gnuplot >/dev/null 2>&1 || missing gnuplot gnuplot-nox "the chart checks are"
command -v groff >/dev/null 2>&1 || missing groff groff "the manual-page checks are"
command -v man >/dev/null 2>&1 || missing man man-db "the installed manual pages' check is"
command -v lintian >/dev/null 2>&1 || missing lintian lintian "the package's lintian check is"
command -v glpsol >/dev/null 2>&1 ||
  missing glpsol glpk-utils "the comparison of linopt's exported MPS files with GLPK is"
/usr/bin/python3 -c 'import scipy.optimize' >/dev/null 2>&1 ||
  missing SciPy python3-scipy "the comparisons of linopt's shadow prices with HiGHS and of gridflow --solve with a reference load flow are"
exit 0
