#pragma once

#include <ostream>
#include <string_view>

#include "gridflow/load_flow_run.h"
#include "gridflow/network.h"

namespace gridflow {

// Writes the load-flow solution held now to `out`: the data file's name
// `file_name`, per bus its voltage (magnitude pu, angle in degrees), load and
// generation (MW, Mvar), the flow into every branch end (MW, Mvar, MVA)
// computed from bus_v and ybus, then the totals of generation, load, series
// losses and line charging. The generation is gen_p and run.gen_q as they
// are: the caller brings them up to date first (ComputeGeneratorOutputs). A
// generator-type bus without a generator record leaves the generation
// columns empty, as a load bus does. Changes nothing; writes are not
// checked.
void PrintSolution(const Network& net, const LoadFlowRun& run, std::string_view file_name,
                   std::ostream& out);

}  // namespace gridflow
