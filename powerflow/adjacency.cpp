/*
 * Lists each bus's branches by a counting sort in two passes over the branch rows: the first sizes
 * every bus's slice, the second fills it, so both must skip the same rows.
 */
#include "powerflow/adjacency.h"

#include <cstddef>

namespace powerflow {

Adjacency BuildAdjacency(const Network& net) {
  const BranchSet& br = net.branches;
  const auto n = static_cast<std::size_t>(net.BusCount());
  const auto m = static_cast<std::size_t>(br.Count());
  Adjacency a;
  a.start.assign(n + 1, 0);
  const auto counted = [&](std::size_t k) { return br.in_service[k] && br.from[k] != br.to[k]; };
  for (std::size_t k = 0; k < m; ++k) {
    if (!counted(k)) continue;
    ++a.start[static_cast<std::size_t>(br.from[k]) + 1];
    ++a.start[static_cast<std::size_t>(br.to[k]) + 1];
  }
  // Each count was stored one slot late, so the running sum leaves offsets: three buses with 2, 1
  // and 1 entries hold 0, 2, 1, 1 and become 0, 2, 3, 4.
  for (std::size_t i = 0; i < n; ++i) a.start[i + 1] += a.start[i];
  std::vector<int> fill(a.start.begin(), a.start.end() - 1);
  a.far.resize(static_cast<std::size_t>(a.start[n]));
  a.branch.resize(a.far.size());
  for (std::size_t k = 0; k < m; ++k) {
    if (!counted(k)) continue;
    const auto f = static_cast<std::size_t>(br.from[k]);
    const auto t = static_cast<std::size_t>(br.to[k]);
    a.far[static_cast<std::size_t>(fill[f])] = br.to[k];
    a.branch[static_cast<std::size_t>(fill[f]++)] = static_cast<int>(k);
    a.far[static_cast<std::size_t>(fill[t])] = br.from[k];
    a.branch[static_cast<std::size_t>(fill[t]++)] = static_cast<int>(k);
  }
  return a;
}

}  // namespace powerflow
