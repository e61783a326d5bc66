#pragma once

#include <vector>

#include "powerflow/network_model.h"

namespace powerflow {

// Per branch row, whether it is a bridge of the network over the branches
// in service: a branch in service whose outage splits the island it is in.
// A branch with a parallel branch in service, or from a bus to itself, is
// none. By one depth-first search (Tarjan's low-link rule, without
// recursion); time and memory grow with the network. Cannot fail.
std::vector<bool> FindBridges(const Network& net);

}  // namespace powerflow
