#pragma once

#include "gridflow/load_flow_run.h"
#include "gridflow/network.h"

namespace gridflow {

// The generators' outputs at the present voltages, per unit, for the
// solution report: every generator's Mvar q_calc + q_load of its bus
// (run.gen_q), and the MW of the generators at the swing bus, p_calc +
// p_load of that bus. The swing MW is stored in net.gen_p, where the input
// report and the MW dialog show it from then on, as they always have.
// Cannot fail.
void ComputeGeneratorOutputs(Network& net, LoadFlowRun& run);

}  // namespace gridflow
