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
    "       gridflow --solve CASE [--method nr|fd|dc] [solve options]\n",
    "  --check FILE...  check network data files (- is standard input): one finding\n"
    "                   a line, FILE:LINE: error|warning|note: ...; status 1 on errors\n"
    "  --import CASE    convert an IEEE CDF or MATPOWER case to a network data file\n"
    "  -o, --output OUT write that network to OUT, not to standard output\n"
    "  --solve CASE     solve a MATPOWER, IEEE CDF or network data case of any size;\n"
    "                   its options (--method, --results ...): man gridflow\n",
};

}  // namespace gridflow
