#pragma once

#include <ostream>

#include "linopt/lp_problem.h"

namespace common {
class Console;
class Keyboard;
}  // namespace common

namespace linopt {

// The three questions (diagnostic output, printer, data file name), the data
// file, then the report header and, when asked for, the echo of the data on
// the chosen output (`printer` when the user chose it, else the console).
// Leaves lp.io.io_failed true when the file failed or was refused; the file's
// messages are then on the console and nothing was printed.
void ReadProblem(LpProblem& lp, common::Console& console, common::Keyboard& keyboard,
                 std::ostream& printer);

// Reads the file named lp.input_file_name into the tables, checking after
// every item as the file layer requires, and refuses counts over capacity
// (record 3) and a constraint type other than "<", "=" or ">" (its record).
// Clears the tables and sets iteration to 0 first. On return lp.io.io_failed
// tells whether it failed; lp.file_line is the record of the failure.
void ReadProblemFile(LpProblem& lp, common::Console& console);

}  // namespace linopt
