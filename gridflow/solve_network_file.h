#pragma once

#include "cases/power_case.h"
#include "gridflow/admittance.h"
#include "gridflow/network.h"

namespace gridflow {

// The case of a network data file as the dialog reads it (`net` and its
// branch records), in the case model, so that --solve of it keeps the
// dialog's model: loads and limits from per unit to MW and Mvar on
// BASE_MVA, the swing bus the reference, a bus with a generator PV, every
// generator at a bus at the last one's scheduled voltage (the dialog's
// rule), each branch's charging at both ends as twice the π's b/2, tap
// ratios only reported (1 in the model), no shunts; the case's own voltages
// the dialog's start, 1 pu at angle 0. Cannot fail.
cases::PowerCase NetworkFileCase(const Network& net, const BranchRecords& records);

}  // namespace gridflow
