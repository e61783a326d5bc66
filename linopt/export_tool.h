#pragma once

#include <ostream>
#include <string>

namespace linopt {

// linopt --export-mps FILE [-o OUT]: reads the linopt data file `data_file`
// with the program's own reader and writes its problem as free MPS to
// `output_file`, or to `out` when that is empty (common::WriteConvertedFile).
// A file the reader fails on or refuses gets the findings of --check on
// `err` ("FILE:LINE: error: ...", which names the fault), or, for a pipe or
// a device, one line with the reader's message; no output. Returns the exit
// status: 0 written, 1 not.
int RunExportMps(const std::string& data_file, const std::string& output_file, std::ostream& out,
                 std::ostream& err);

}  // namespace linopt
