#pragma once

#include <string>
#include <vector>

#include "cases/power_case.h"
#include "common/diagnostics.h"

namespace gridflow {

// Reads the case `path` for --solve: a MATPOWER (version 2) or IEEE Common
// Data Format case, told apart by content as --import does, or else a
// gridflow network data file read by the dialog's own reader and taken in
// the dialog's model (NetworkFileCase). False when the file cannot be read
// or is refused, with the findings (errors on their lines) in `findings`.
bool ReadSolveCase(const std::string& path, cases::PowerCase& out,
                   std::vector<common::Finding>& findings);

}  // namespace gridflow
