#pragma once

#include <vector>

#include "powerflow/method_outcome.h"
#include "powerflow/network_model.h"

namespace powerflow {

// Where a PV bus stands against its generators' reactive limits.
enum class LimitHold { kNone, kAtMax, kAtMin };

// The reactive limits of every bus: the sums over its in-service generators,
// pu (infinite where a generator has no limit).
struct BusReactiveLimits {
  std::vector<Real> q_max, q_min;
};
BusReactiveLimits SumReactiveLimits(const Network& net);

// Below these the limits are taken as met, and a held voltage as not yet
// back across its set-point (pu of Mvar, pu of voltage).
inline constexpr Real Q_LIMIT_MARGIN = 1e-6;
inline constexpr Real V_RELEASE_MARGIN = 1e-9;

// One round of the reactive-limit rule after a converged solution at
// `voltages` with the bus powers `bus_power` (S_calc, pu): a PV bus of
// `candidates` (not a reference bus) whose generators' output Qcalc + Qd
// passes a limit is held there (hold, holds_voltage false, the Q of
// `scheduled` the limit less the load); a bus held at its maximum whose
// voltage has come back above its set-point, or at its minimum whose
// voltage has come back below it, is released (holds_voltage true, its
// magnitude back at the set-point). Returns how many buses changed; 0 means
// the limits are settled. Cannot fail.
int ApplyReactiveLimits(const Network& net, const BusReactiveLimits& limits,
                        const std::vector<bool>& candidates, const std::vector<Complex>& bus_power,
                        std::vector<LimitHold>& hold, std::vector<bool>& holds_voltage,
                        std::vector<Complex>& scheduled, Voltages& voltages);

}  // namespace powerflow
