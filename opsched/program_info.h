#pragma once

#include "common/command_line.h"

namespace opsched {

// The program's name, purpose and command-line usage: the --help text.
// Each option adds its usage line to SYNOPSIS and its description to
// OPTIONS.
inline constexpr common::ProgramInfo PROGRAM{
    "opsched",
    "Unit commitment over up to 8 load periods by forward dynamic programming.",
    "       opsched --check FILE...\n",
    "  --check FILE...  check unit and load data files (- is standard input): one\n"
    "                   finding a line, FILE:LINE: error|warning|note: ...;\n"
    "                   status 1 on errors\n",
};

}  // namespace opsched
