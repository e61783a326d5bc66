#include "powerflow/bridges.h"

#include <algorithm>
#include <cstddef>

#include "powerflow/adjacency.h"

namespace powerflow {

std::vector<bool> FindBridges(const Network& net) {
  const Adjacency adjacency = BuildAdjacency(net);
  const std::vector<int>& start = adjacency.start;
  const auto n = static_cast<std::size_t>(net.BusCount());
  const auto m = static_cast<std::size_t>(net.branches.Count());
  std::vector<bool> bridge(m, false);
  std::vector<int> order(n, -1), low(n, 0);
  // The search's stack: a bus, the branch it was reached by, its next slot.
  struct Frame {
    int bus, via, next;
  };
  std::vector<Frame> stack;
  int visited = 0;
  for (std::size_t root = 0; root < n; ++root) {
    if (order[root] >= 0) continue;
    order[root] = low[root] = visited++;
    stack.push_back({static_cast<int>(root), -1, start[root]});
    while (!stack.empty()) {
      Frame& top = stack.back();
      const auto u = static_cast<std::size_t>(top.bus);
      if (top.next < start[u + 1]) {
        const auto s = static_cast<std::size_t>(top.next++);
        if (adjacency.branch[s] == top.via) continue;  // the branch it came by, not a parallel one
        const auto w = static_cast<std::size_t>(adjacency.far[s]);
        if (order[w] < 0) {
          order[w] = low[w] = visited++;
          stack.push_back({adjacency.far[s], adjacency.branch[s], start[w]});
        } else {
          low[u] = std::min(low[u], order[w]);
        }
        continue;
      }
      const Frame done = top;
      stack.pop_back();
      if (stack.empty()) break;
      const auto parent = static_cast<std::size_t>(stack.back().bus);
      const auto d = static_cast<std::size_t>(done.bus);
      low[parent] = std::min(low[parent], low[d]);
      if (low[d] > order[parent]) bridge[static_cast<std::size_t>(done.via)] = true;
    }
  }
  return bridge;
}

}  // namespace powerflow
