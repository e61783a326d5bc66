/*
 * Switches generator buses between holding their voltage and being held at a reactive limit; the
 * bus type left by the previous check decides whether a hold counts as new.
 */
#include "gridflow/var_limits.h"

namespace gridflow {

bool CheckGeneratorVarLimits(const Network& net, LoadFlowRun& run, LoadFlowProgress& progress) {
  bool within_limits = true;
  for (int g = 1; g <= net.gen_count; ++g) {
    int b = net.gen_bus[g];
    if (run.bus_type[b] == BUS_SWING) continue;
    run.gen_q[g] = run.q_calc[b] + net.q_load[b];
    if (run.gen_q[g] > net.gen_q_max[g]) {
      // A maximum of 0.5 with a load of 0.25 schedules 0.25 at the bus.
      run.q_sched[b] = net.gen_q_max[g] - net.q_load[b];
      if (run.bus_type[b] != BUS_AT_MAX_VARS) {
        within_limits = false;
        progress.GeneratorHeld(g, VarLimit::kMax);
        run.bus_type[b] = BUS_AT_MAX_VARS;
      }
    } else if (run.gen_q[g] < net.gen_q_min[g]) {
      run.q_sched[b] = net.gen_q_min[g] - net.q_load[b];
      if (run.bus_type[b] != BUS_AT_MIN_VARS) {
        within_limits = false;
        progress.GeneratorHeld(g, VarLimit::kMin);
        run.bus_type[b] = BUS_AT_MIN_VARS;
      }
    } else {
      // q_sched keeps its earlier value here.
      run.bus_type[b] = BUS_GENERATOR;
    }
  }
  return within_limits;
}

}  // namespace gridflow
