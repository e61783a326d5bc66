#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "common/diagnostics.h"

namespace gridflow {

// Checks one network data file. The program's own reader reads the file
// `path` exactly as the dialog reads it (its messages go to a console kept
// in memory), and a pass over the same file's lines follows the layout
// record by record (ReadRecordLayout). When the reader
// refuses the file or fails, the findings are an error on the line of the
// likely mistake, naming the record and the field with what was found; a
// note on the line where the reader stopped, quoting what the program says
// there; and a note on what moved the records: a title line missing, two
// records joined on one line, a bus record line given twice, or else a
// count line that does not match the records after it. When it accepts the
// file, they are the warnings of NetworkWarnings, the first record line
// that the reader completed from the next line, and a record after the
// last one the counts announce, in line order, and a note on a title line
// that seems missing.
std::vector<common::Finding> CheckNetworkFile(const std::string& path);

// gridflow --check FILE...: the findings of CheckNetworkFile for each file
// in turn, and its summary line, on `out` (common::RunFileChecks: "-" is
// standard input). Writes nothing else and no file. Returns 0 when no file
// has an error, 1 when one has or the findings cannot be written.
int RunCheck(const std::vector<std::string>& files, std::ostream& out);

}  // namespace gridflow
