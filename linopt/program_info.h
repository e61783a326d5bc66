#pragma once

#include "common/command_line.h"

namespace linopt {

// The program's name, purpose and command-line usage: the --help text.
// Each option adds its usage line to SYNOPSIS and its description to
// OPTIONS.
inline constexpr common::ProgramInfo PROGRAM{
    "linopt",
    "Bounded-variable dual simplex solver for linear programmes.",
    "",
    "",
};

}  // namespace linopt
