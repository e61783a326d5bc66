#pragma once

#include "common/command_line.h"

namespace gridflow {

// The program's name, purpose and command-line usage: the --help text.
// Each option adds its usage line to SYNOPSIS and its description to
// OPTIONS.
inline constexpr common::ProgramInfo PROGRAM{
    "gridflow",
    "AC load flow of up to 25 buses by Gauss-Seidel or Newton-Raphson.",
    "       gridflow --check FILE...\n"
    "       gridflow --import CASE [-o OUT.dat]\n"
    "       gridflow --solve CASE [--method nr|fd|dc] [--flat-start] [--tolerance T]\n"
    "                [--max-iterations N] [--q-limits] [--report full]\n"
    "                [--results FILE.json] [--csv DIR] [--timings]\n",
    "  --check FILE...  check network data files (- is standard input): one finding\n"
    "                   a line, FILE:LINE: error|warning|note: ...; status 1 on errors\n"
    "  --import CASE    convert an IEEE CDF or MATPOWER case to a network data file\n"
    "  -o, --output OUT write that network to OUT, not to standard output\n"
    "  --solve CASE     solve a MATPOWER, IEEE CDF or network data case of any size\n"
    "  --method M       nr Newton-Raphson (default), fd fast-decoupled, dc DC flow\n"
    "  --flat-start     start from 1 pu at angle 0, not from the case's voltages\n"
    "  --tolerance T    largest mismatch to stop at, per unit (default 1e-8)\n"
    "  --max-iterations N  iteration limit (default 20, fd 100)\n"
    "  --q-limits       hold generators at the reactive limits they pass\n"
    "  --report full    add the bus, generator and branch tables to the summary\n"
    "  --results FILE   write the solution as JSON to FILE\n"
    "  --csv DIR        write buses.csv, generators.csv and branches.csv into DIR\n"
    "  --timings        the time of each phase on standard error\n",
};

}  // namespace gridflow
