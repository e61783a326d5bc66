#pragma once

#include <string>
#include <vector>

#include "cases/power_case.h"
#include "common/diagnostics.h"
#include "common/line_source.h"

namespace cases {

// Reads the case file `path` into `out`, its format told by its content:
// IEEE Common Data Format when its second line begins "BUS DATA FOLLOWS";
// a MATPOWER case file (version 2) when its first statement, after blank
// and comment lines, is "function" or mpc.NAME = .... The file is read a
// line at a time and only the case's numbers and names are kept. Appends
// the findings of reading (errors, and warnings where a field needed a
// default), each with its line (0 for the file as a whole); false when it
// found an error: the file cannot be opened or read, is empty or of neither
// format, or is malformed. `out` then holds what was read before the error.
bool ReadPowerCase(const std::string& path, PowerCase& out, std::vector<common::Finding>& findings);

// ReadPowerCase of the lines of `source` (bytes in memory, for tests).
bool ReadPowerCase(common::LineSource& source, PowerCase& out,
                   std::vector<common::Finding>& findings);

}  // namespace cases
