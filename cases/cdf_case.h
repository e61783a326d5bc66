#pragma once

#include <vector>

#include "cases/case_lines.h"
#include "cases/power_case.h"
#include "common/diagnostics.h"

namespace cases {

// Reads an IEEE Common Data Format file from `lines` into `out`, a card at a
// time: the title card (the MVA base in columns 32-37), the bus data (BUS
// DATA FOLLOWS, one card a bus, up to -999) and the branch data (BRANCH DATA
// FOLLOWS ... -999), in fixed columns; the sections before the branch data
// are passed over, and nothing after its -999 card is read. A generator is
// the generation of a bus card: every card of bus type 2 or 3, and a card of
// type 0 or 1 with generation other than 0. Shunts in per unit become MW and
// Mvar; a generator whose var limits (columns 91-106) are both blank has no
// Q limits. Appends its findings; false at the first error (a missing
// section or -999 card, a field that is blank where the format needs it or
// is not a number).
bool ReadCdfCase(CaseLines& lines, PowerCase& out, std::vector<common::Finding>& findings);

// The largest bus number of a CDF card (columns 1-4).
inline constexpr long MAX_CDF_BUS = 9999;

}  // namespace cases
