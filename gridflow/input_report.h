#pragma once

#include <ostream>

#include "gridflow/network.h"

namespace gridflow {

// Writes the network data as held now (file, titles, counts, bus,
// generator and branch tables) to `out`. Loads in MW and Mvar; generator
// data and voltages as held, per unit. Changes nothing.
void PrintInputData(const Network& net, std::ostream& out);

}  // namespace gridflow
