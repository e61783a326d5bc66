#pragma once

#include <string>

#include "gridflow/screened_case.h"

namespace gridflow {

// How many outages each table of the summary lists.
inline constexpr int WORST_OUTAGES = 10;

// The summary of an N-1 screening, for standard output: the base case's
// own figures, the outages screened by status, then the WORST_OUTAGES worst
// by lowest voltage and by highest loading (the earlier outage first on a
// tie), in fixed columns. Cannot fail.
std::string OutageSummary(const ScreenedCase& screened);

}  // namespace gridflow
