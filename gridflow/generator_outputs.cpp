/*
 * Adds each bus's load back to its net injection, so p_calc and q_calc must be current.
 */
#include "gridflow/generator_outputs.h"

namespace gridflow {

void ComputeGeneratorOutputs(Network& net, LoadFlowRun& run) {
  for (int g = 1; g <= net.gen_count; ++g) {
    int b = net.gen_bus[g];
    if (run.bus_type[b] == BUS_SWING) net.gen_p[g] = run.p_calc[b] + net.p_load[b];
    run.gen_q[g] = run.q_calc[b] + net.q_load[b];
  }
}

}  // namespace gridflow
