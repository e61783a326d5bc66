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

// How a read with the console captured went.
struct CapturedRead {
  bool failed = false;  // the reader failed or refused the file (io_failed)
  int line = 0;         // the record of the failure (file_line; 0: not opened)
  std::string console;  // what the reader wrote: empty when the file was read,
                        // its failure report otherwise
};

// Reads data file `path` into `problem` as ReadProblemFile does, with the
// console kept as text instead of shown, for the tools and tests that
// report a failure in their own form. `problem` is not to be used when the
// read failed.
CapturedRead ReadProblemFileCaptured(const std::string& path, LpProblem& problem);

}  // namespace linopt
