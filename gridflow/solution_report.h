#pragma once

#include <ostream>

#include "gridflow/network.h"

namespace gridflow {

// Writes the load-flow solution held now to `out`: per bus its voltage
// (magnitude pu, angle in degrees), load and generation (MW, Mvar), the flow
// into every branch end (MW, Mvar, MVA) computed from bus_v and ybus, then
// the totals of generation, load, series losses and line charging. First it
// stores the results it reports: gen_p of generators at the swing bus and
// gen_q of every generator, from p_calc/q_calc plus the bus load. A
// generator-type bus without a generator record leaves the generation
// columns empty, as a load bus does. Writes are not checked.
void PrintSolution(Network& net, std::ostream& out);

}  // namespace gridflow
