#pragma once

#include "common/command_line.h"

namespace linopt {

// The program's name, purpose and command-line usage: the --help text.
// Each option adds its usage line to SYNOPSIS and its description to
// OPTIONS.
inline constexpr common::ProgramInfo PROGRAM{
    "linopt",
    "Bounded-variable dual simplex solver for linear programmes.",
    "       linopt [--duals] [--iteration-limit N]\n"
    "       linopt --check FILE...\n"
    "       linopt --import MODEL.mps [-o OUT.dat]\n"
    "       linopt --export-mps FILE.dat [-o OUT.mps]\n",
    "  --duals               after the solution, the shadow prices and reduced costs\n"
    "  --iteration-limit N   stop after N iterations (1 to 10000) instead of 40\n"
    "  --check FILE...       check problem files, one finding a line; - is stdin\n"
    "  --import MODEL.mps    convert an MPS model (fixed or free) to a data file\n"
    "  --export-mps FILE.dat write a data file's problem as free MPS (-o: to OUT)\n",
};

}  // namespace linopt
