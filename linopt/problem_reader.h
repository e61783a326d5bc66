#pragma once

#include "linopt/lp_problem.h"

namespace common {
class Console;
}  // namespace common

namespace linopt {

// Reads the file named lp.input_file_name into the tables, checking after
// every item as the file layer requires, and refuses counts over capacity
// (record 3), a constraint type other than "<", "=" or ">" (its record) and
// a variable whose XMIN is above its XMAX (its record, once XMAX is read).
// Clears the tables and sets iteration to 0 first. On return lp.io.io_failed
// tells whether it failed; lp.file_line is the record of the failure.
void ReadProblemFile(LpProblem& lp, common::Console& console);

}  // namespace linopt
