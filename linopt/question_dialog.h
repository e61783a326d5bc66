#pragma once

#include <ostream>

#include "linopt/linopt_state.h"

namespace common {
class Console;
class Keyboard;
}  // namespace common

namespace linopt {

// The three questions (diagnostic output, printer, data file name), the data
// file into st.problem, then the report header and, when asked for, the echo
// of the data on the chosen output (`printer` when the user chose it, else
// the console). Leaves st.data_file.io.io_failed true when the file failed
// or was refused; the file's messages are then on the console and nothing
// was printed.
void ReadProblem(LinoptState& st, common::Console& console, common::Keyboard& keyboard,
                 std::ostream& printer);

}  // namespace linopt
