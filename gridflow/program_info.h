#pragma once

#include "common/command_line.h"

namespace gridflow {

// The program's name, purpose and command-line usage: the --help text.
// Each option adds its usage line to SYNOPSIS and its description to
// OPTIONS.
inline constexpr common::ProgramInfo PROGRAM{
    "gridflow",
    "AC load flow of up to 25 buses by Gauss-Seidel or Newton-Raphson.",
    "       gridflow --check FILE...\n",
    "  --check FILE...  check network data files (- is standard input): one finding\n"
    "                   a line, FILE:LINE: error|warning|note: ...; status 1 on errors\n",
};

}  // namespace gridflow
