#pragma once

#include <string>

#include "common/io_status.h"
#include "linopt/lp_problem.h"

namespace common {
class Console;
}  // namespace common

namespace linopt {

// A data file being read: its name, the record being read (the line number
// handed to IoErrorReport) and the file-status variables.
struct LpDataFile {
  std::string input_file_name;
  int file_line = 0;
  common::IoStatus io;
};

// Reads the file named file.input_file_name into `problem` (cleared first),
// checking after every item as the file layer requires, and refuses counts
// over capacity (record 3), a constraint type other than "<", "=" or ">"
// (its record) and a variable whose XMIN is above its XMAX (its record, once
// XMAX is read). Failures and refusals are reported on `console`. On return
// file.io.io_failed tells whether it failed; file.file_line is the record of
// the failure.
void ReadProblemFile(LpDataFile& file, LpProblem& problem, common::Console& console);

}  // namespace linopt
