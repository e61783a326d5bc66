/*
 * Enforces generator reactive limits bus by bus, between one converged solution and the next. One
 * function adds the generators' ranges into a range per bus; the other tests each candidate bus
 * against it and edits the hold state, the voltage flags and the scheduled Q in place. While the
 * returned count is above 0 the network has to be solved again, because each change alters the
 * problem just solved.
 */
#include "powerflow/reactive_limits.h"

#include <cstddef>

namespace powerflow {

BusReactiveLimits SumReactiveLimits(const Network& net) {
  BusReactiveLimits limits;
  const auto n = static_cast<std::size_t>(net.BusCount());
  limits.q_max.assign(n, 0.0);
  limits.q_min.assign(n, 0.0);
  const GeneratorSet& g = net.generators;
  for (std::size_t k = 0; k < g.bus.size(); ++k) {
    if (!g.in_service[k]) continue;
    const auto b = static_cast<std::size_t>(g.bus[k]);
    limits.q_max[b] += g.q_max[k];
    limits.q_min[b] += g.q_min[k];
  }
  return limits;
}

int ApplyReactiveLimits(const Network& net, const BusReactiveLimits& limits,
                        const std::vector<bool>& candidates, const std::vector<Complex>& bus_power,
                        std::vector<LimitHold>& hold, std::vector<bool>& holds_voltage,
                        std::vector<Complex>& scheduled, Voltages& voltages) {
  int changes = 0;
  for (std::size_t i = 0; i < hold.size(); ++i) {
    if (!candidates[i]) continue;
    const Real q_load = net.loads.power[i].imag();
    if (hold[i] == LimitHold::kNone) {
      // Bus power is generation less load, so the load is added back: 0.4 pu at a bus with a 0.2
      // load means 0.6 generated. Against a maximum of 0.5 the bus is held, with 0.5 - 0.2 = 0.3
      // scheduled.
      const Real q_generated = bus_power[i].imag() + q_load;
      LimitHold passed = LimitHold::kNone;
      Real limit = 0;
      if (q_generated > limits.q_max[i] + Q_LIMIT_MARGIN) {
        passed = LimitHold::kAtMax;
        limit = limits.q_max[i];
      } else if (q_generated < limits.q_min[i] - Q_LIMIT_MARGIN) {
        passed = LimitHold::kAtMin;
        limit = limits.q_min[i];
      }
      if (passed == LimitHold::kNone) continue;
      hold[i] = passed;
      holds_voltage[i] = false;
      scheduled[i].imag(limit - q_load);
      ++changes;
    } else {
      const Real above = voltages.vm[i] - net.v_set[i];
      const bool back =
          hold[i] == LimitHold::kAtMax ? above > V_RELEASE_MARGIN : above < -V_RELEASE_MARGIN;
      if (!back) continue;
      hold[i] = LimitHold::kNone;
      holds_voltage[i] = true;
      voltages.vm[i] = net.v_set[i];
      ++changes;
    }
  }
  // A release resets only the magnitude in vm, so the complex form has to be brought back in step
  // with it.
  if (changes > 0) voltages.UpdateComplex();
  return changes;
}

}  // namespace powerflow
