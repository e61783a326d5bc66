/*
 * Sets the bus state a load flow starts from, with generators overwriting the load-bus defaults.
 */
#include "gridflow/bus_state.h"

namespace gridflow {

void InitBusState(const Network& net, LoadFlowRun& run) {
  for (int i = 1; i <= net.bus_count; ++i) {
    run.p_sched[i] = -net.p_load[i];
    run.q_sched[i] = -net.q_load[i];
    run.bus_v_polar[i] = {1.0, 0.0};
    run.bus_v[i] = {1.0, 0.0};
    run.bus_type[i] = BUS_LOAD;
  }
  for (int g = 1; g <= net.gen_count; ++g) {
    int k = net.gen_bus[g];
    run.p_sched[k] = run.p_sched[k] + net.gen_p[g];
    run.bus_type[k] = BUS_GENERATOR;
    run.bus_v_polar[k].re = net.gen_v_sched[g];
    run.bus_v[k].re = net.gen_v_sched[g];
  }
  // Comes last, so that a generator at the swing bus does not leave it typed BUS_GENERATOR.
  run.bus_type[net.swing_bus] = BUS_SWING;
}

}  // namespace gridflow
