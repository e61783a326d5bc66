#pragma once

#include "common/console.h"
#include "gridflow/network.h"

namespace gridflow {

// Compares every generator's reactive output gen_q = q_calc + q_load of its
// bus (per unit, q_calc of the present voltages) with its limits, in list
// order, skipping generators at the swing bus. Beyond a limit the bus is
// held there (type 2 above the maximum, 3 below the minimum, q_sched = limit
// - load); a bus newly held is announced on the console (" Gen g at max var
// limit") and clears gens_within_limits. Within the limits, bounds included,
// the bus holds its voltage again (type 1), silently. Cannot fail.
void CheckGeneratorVarLimits(Network& net, common::Console& console);

}  // namespace gridflow
