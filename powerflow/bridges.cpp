/*
 * Finds the branches in service whose loss would split the network, by a depth-first search from
 * every bus not yet visited, so separate islands are covered. The search keeps its own stack, so
 * its depth is not bound by the call stack. Self-loops are left out of the lists and stay false,
 * as do branches out of service.
 */
#include "powerflow/bridges.h"

#include <algorithm>
#include <cstddef>

namespace powerflow {

std::vector<bool> FindBridges(const Network& net) {
  const BranchSet& br = net.branches;
  const auto n = static_cast<std::size_t>(net.BusCount());
  const auto m = static_cast<std::size_t>(br.Count());
  // For each bus, its branches in service: (far end, branch row).
  std::vector<int> start(n + 1, 0);
  for (std::size_t k = 0; k < m; ++k) {
    if (!br.in_service[k] || br.from[k] == br.to[k]) continue;
    ++start[static_cast<std::size_t>(br.from[k]) + 1];
    ++start[static_cast<std::size_t>(br.to[k]) + 1];
  }
  for (std::size_t i = 0; i < n; ++i) start[i + 1] += start[i];
  std::vector<int> fill(start.begin(), start.end() - 1);
  std::vector<int> far(static_cast<std::size_t>(start[n])), edge(far.size());
  for (std::size_t k = 0; k < m; ++k) {
    if (!br.in_service[k] || br.from[k] == br.to[k]) continue;
    const auto f = static_cast<std::size_t>(br.from[k]);
    const auto t = static_cast<std::size_t>(br.to[k]);
    far[static_cast<std::size_t>(fill[f])] = br.to[k];
    edge[static_cast<std::size_t>(fill[f]++)] = static_cast<int>(k);
    far[static_cast<std::size_t>(fill[t])] = br.from[k];
    edge[static_cast<std::size_t>(fill[t]++)] = static_cast<int>(k);
  }

  std::vector<bool> bridge(m, false);
  // order is the visiting number, -1 until visited; low is the smallest number found reachable
  // from a bus's subtree without going back over the branch that led into it.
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
        if (edge[s] == top.via) continue;  // the branch it came by, not a parallel one
        const auto w = static_cast<std::size_t>(far[s]);
        if (order[w] < 0) {
          order[w] = low[w] = visited++;
          // push_back may move the stack's storage, so top must not be used after it; the next
          // round fetches it again.
          stack.push_back({far[s], edge[s], start[w]});
        } else {
          low[u] = std::min(low[u], order[w]);
        }
        continue;
      }
      const Frame done = top;
      stack.pop_back();
      // The root has no branch above it to judge, and its via of -1 must never index bridge.
      if (stack.empty()) break;
      const auto parent = static_cast<std::size_t>(stack.back().bus);
      const auto d = static_cast<std::size_t>(done.bus);
      low[parent] = std::min(low[parent], low[d]);
      // In a chain 0-1-2, low[2] = 2 exceeds order[1] = 1, so branch 1-2 is a bridge; a second
      // branch between 1 and 2 lowers low[2] to 1, and neither is.
      if (low[d] > order[parent]) bridge[static_cast<std::size_t>(done.via)] = true;
    }
  }
  return bridge;
}

}  // namespace powerflow
