/*
 * Groups buses connected by branches in service. It first packs the neighbours of all buses into
 * one array with a start index for each bus, then runs a depth-first search with its own stack
 * from each bus not yet reached, which avoids deep recursion on long chains.
 */
#include "powerflow/islands.h"

#include <algorithm>
#include <cstddef>

namespace powerflow {

std::vector<Island> FindIslands(const Network& net) {
  const auto n = static_cast<std::size_t>(net.BusCount());
  // Adjacency in compressed form: for each bus, the far ends of its branches.
  std::vector<int> start(n + 1, 0);
  const BranchSet& br = net.branches;
  for (std::size_t k = 0; k < br.from.size(); ++k) {
    if (!br.in_service[k]) continue;
    // Counts are kept one place further on, so that the running sum below turns them into start
    // indexes. For the chain 0-1-2 the counts 0, 1, 2, 1 become 0, 1, 3, 4.
    ++start[static_cast<std::size_t>(br.from[k]) + 1];
    ++start[static_cast<std::size_t>(br.to[k]) + 1];
  }
  for (std::size_t i = 0; i < n; ++i) start[i + 1] += start[i];
  // A write cursor for each bus, kept apart because `start` is still needed to read the lists.
  std::vector<int> next(start.begin(), start.end() - 1);
  std::vector<int> neighbour(static_cast<std::size_t>(start[n]));
  for (std::size_t k = 0; k < br.from.size(); ++k) {
    if (!br.in_service[k]) continue;
    const auto f = static_cast<std::size_t>(br.from[k]);
    const auto t = static_cast<std::size_t>(br.to[k]);
    neighbour[static_cast<std::size_t>(next[f]++)] = br.to[k];
    neighbour[static_cast<std::size_t>(next[t]++)] = br.from[k];
  }

  std::vector<Island> islands;
  std::vector<bool> seen(n, false);
  std::vector<int> stack;
  for (std::size_t root = 0; root < n; ++root) {
    // Roots are tried in ascending order, which also puts the islands in order.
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
          // Marked when pushed, not when popped, so parallel branches or rings cannot put a bus on
          // the stack twice.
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
