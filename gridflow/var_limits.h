#pragma once

#include "gridflow/load_flow_progress.h"
#include "gridflow/load_flow_run.h"
#include "gridflow/network.h"

namespace gridflow {

// Compares every generator's reactive output gen_q = q_calc + q_load of its
// bus (per unit, q_calc of the present voltages) with its limits, in list
// order, skipping generators at the swing bus. Beyond a limit the bus is
// held there (type 2 above the maximum, 3 below the minimum, q_sched = limit
// - load); a bus newly held is told to `progress` (GeneratorHeld). Within
// the limits, bounds included, the bus holds its voltage again (type 1),
// silently. Returns true when no bus was newly held (every generator within
// limits). Cannot fail.
bool CheckGeneratorVarLimits(const Network& net, LoadFlowRun& run, LoadFlowProgress& progress);

}  // namespace gridflow
