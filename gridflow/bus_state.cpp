#include "gridflow/bus_state.h"

namespace gridflow {

void InitBusState(Network& net) {
  for (int i = 1; i <= net.bus_count; ++i) {
    net.p_sched[i] = -net.p_load[i];
    net.q_sched[i] = -net.q_load[i];
    net.bus_v_polar[i] = {1.0, 0.0};
    net.bus_v[i] = {1.0, 0.0};
    net.bus_type[i] = BUS_LOAD;
  }
  for (int g = 1; g <= net.gen_count; ++g) {
    int k = net.gen_bus[g];
    net.p_sched[k] = net.p_sched[k] + net.gen_p[g];
    net.bus_type[k] = BUS_GENERATOR;
    net.bus_v_polar[k].re = net.gen_v_sched[g];
    net.bus_v[k].re = net.gen_v_sched[g];
  }
  net.bus_type[net.swing_bus] = BUS_SWING;
}

}  // namespace gridflow
