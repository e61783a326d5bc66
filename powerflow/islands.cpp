#include "powerflow/islands.h"

#include <algorithm>
#include <cstddef>

#include "powerflow/adjacency.h"

namespace powerflow {

std::vector<Island> FindIslands(const Network& net) {
  const auto n = static_cast<std::size_t>(net.BusCount());
  const Adjacency adjacency = BuildAdjacency(net);
  const std::vector<int>& start = adjacency.start;
  const std::vector<int>& neighbour = adjacency.far;

  std::vector<Island> islands;
  std::vector<bool> seen(n, false);
  std::vector<int> stack;
  for (std::size_t root = 0; root < n; ++root) {
    if (seen[root] || net.kind[root] == BusKind::kIsolated) continue;
    Island island;
    seen[root] = true;
    stack.push_back(static_cast<int>(root));
    while (!stack.empty()) {
      const auto bus = static_cast<std::size_t>(stack.back());
      stack.pop_back();
      island.buses.push_back(static_cast<int>(bus));
      if (net.kind[bus] == BusKind::kReference) island.has_reference = true;
      for (int s = start[bus]; s < start[bus + 1]; ++s) {
        const auto other = static_cast<std::size_t>(neighbour[static_cast<std::size_t>(s)]);
        if (!seen[other]) {
          seen[other] = true;
          stack.push_back(static_cast<int>(other));
        }
      }
    }
    std::sort(island.buses.begin(), island.buses.end());
    islands.push_back(std::move(island));
  }
  return islands;
}

}  // namespace powerflow
