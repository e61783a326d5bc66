#pragma once

#include <vector>

#include "powerflow/network_model.h"

namespace powerflow {

// For each bus, the branches in service that reach it, in compressed form:
// the entries of bus i are start[i] .. start[i + 1], each with the bus at
// the other end and the branch row. A branch from a bus to itself is left
// out. Time and memory grow with the network.
struct Adjacency {
  std::vector<int> start;   // one entry a bus, and one more
  std::vector<int> far;     // the bus at the other end
  std::vector<int> branch;  // the branch row
};

// The adjacency of the branches of `net` in service. Cannot fail.
Adjacency BuildAdjacency(const Network& net);

}  // namespace powerflow
