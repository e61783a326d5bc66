#pragma once

#include <vector>

#include "powerflow/network_model.h"

namespace powerflow {

// One connected part of the network over the branches in service.
struct Island {
  std::vector<int> buses;  // internal indexes, ascending
  bool has_reference = false;
};

// The islands of `net`: its buses that are not isolated (type 4) grouped by
// the branches in service, each island's buses ascending, the islands in
// the order of their lowest bus. Time and memory grow with the network.
std::vector<Island> FindIslands(const Network& net);

}  // namespace powerflow
