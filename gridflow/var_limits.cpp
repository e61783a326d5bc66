/*
 * Moves generator buses between holding voltage and holding vars at a limit, judged from q_calc,
 * which must be up to date before the call.
 */
#include "gridflow/var_limits.h"

#include "common/number_format.h"

namespace gridflow {

void CheckGeneratorVarLimits(Network& net, common::Console& console) {
  net.gens_within_limits = true;
  for (int g = 1; g <= net.gen_count; ++g) {
    int b = net.gen_bus[g];
    if (net.bus_type[b] == BUS_SWING) continue;
    net.gen_q[g] = net.q_calc[b] + net.q_load[b];
    if (net.gen_q[g] > net.gen_q_max[g]) {
      // Set again even for a bus already held: limit 0.5 less load 0.25 gives 0.25.
      net.q_sched[b] = net.gen_q_max[g] - net.q_load[b];
      if (net.bus_type[b] != BUS_AT_MAX_VARS) {
        net.gens_within_limits = false;
        console.out << " Gen " << common::Integer(g, 0) << " at max var limit\n";
        net.bus_type[b] = BUS_AT_MAX_VARS;
      }
    } else if (net.gen_q[g] < net.gen_q_min[g]) {
      net.q_sched[b] = net.gen_q_min[g] - net.q_load[b];
      if (net.bus_type[b] != BUS_AT_MIN_VARS) {
        net.gens_within_limits = false;
        console.out << " Gen " << common::Integer(g, 0) << " at min var limit\n";
        net.bus_type[b] = BUS_AT_MIN_VARS;
      }
    } else {
      // q_sched keeps its last value here, and a release leaves gens_within_limits as it is.
      net.bus_type[b] = BUS_GENERATOR;
    }
  }
}

}  // namespace gridflow
