#pragma once

#include <ostream>
#include <string_view>

#include "gridflow/load_flow_run.h"
#include "gridflow/network.h"

namespace gridflow {

// Writes the network data as held now (the data file's name `file_name`,
// titles, counts, bus, generator and branch tables, with each bus's type
// from `run`) to `out`. Loads in MW and Mvar; generator data and voltages
// as held, per unit. Changes nothing.
void PrintInputData(const Network& net, const LoadFlowRun& run, std::string_view file_name,
                    std::ostream& out);

}  // namespace gridflow
