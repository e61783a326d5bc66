#pragma once

#include "gridflow/load_flow_run.h"
#include "gridflow/network.h"

namespace gridflow {

// Rebuilds the starting bus state `run` from the loads, the generator records and
// swing_bus: p_sched/q_sched = generation - load (per unit), every voltage
// 1.0 at angle 0 (generator buses at their scheduled magnitude), bus types 0,
// 1 at generator buses, 4 at the swing bus. Several generators at one bus add
// their MW; the last one's scheduled voltage wins.
void InitBusState(const Network& net, LoadFlowRun& run);

}  // namespace gridflow
