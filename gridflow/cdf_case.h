#pragma once

#include <string>
#include <vector>

#include "common/diagnostics.h"
#include "gridflow/power_case.h"

namespace gridflow {

// Parses the lines of an IEEE Common Data Format file into `out`: the title
// card (the MVA base in columns 32-37), the bus data (BUS DATA FOLLOWS, one
// card a bus, up to -999) and the branch data (BRANCH DATA FOLLOWS ... -999),
// in fixed columns; the other sections are skipped. A generator is the
// generation of a bus card: every card of bus type 2 or 3, and a card of type
// 0 or 1 with generation other than 0. Shunts in per unit become MW and Mvar.
// Appends its findings; false at the first error (a missing section, a field
// that is blank where the format needs it or is not a number).
bool ParseCdfCase(const std::vector<std::string>& lines, PowerCase& out,
                  std::vector<common::Finding>& findings);

}  // namespace gridflow
