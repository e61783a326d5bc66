#pragma once

#include <vector>

#include "powerflow/network_model.h"

namespace powerflow {

// The output of every generator row at the solved bus powers `bus_power`
// (S_calc, pu): at a reference bus the first in-service generator takes
// what the others do not give of Pcalc + Pd; at a PV or reference bus the
// Q made, Qcalc + Qd, is shared among the in-service generators in
// proportion to their Q ranges (equally where a range is infinite or all
// are 0); at a PQ bus each keeps the case's output. 0 for a generator out
// of service or on a bus not `solved`. `reactive_from_solution[bus]` says
// where Q comes from the solution (PV and reference buses, held ones
// included). Cannot fail.
std::vector<Complex> GeneratorOutputs(const Network& net, const std::vector<bool>& solved,
                                      const std::vector<bool>& reactive_from_solution,
                                      const std::vector<Complex>& bus_power);

}  // namespace powerflow
