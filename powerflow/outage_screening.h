#pragma once

#include <functional>
#include <vector>

#include "powerflow/outage_solver.h"

namespace powerflow {

// Which outages one process screens: those whose place in the list of
// outages (0-based) is `index` modulo `count`, so that `count` processes
// with indexes 0 .. count − 1 cover the whole list between them.
struct Shard {
  int index = 0;
  int count = 1;
};

// The outages of `net`: every branch row in service, in the case's order.
std::vector<int> OutageBranches(const Network& net);

// Reports outages done of `total` as the screening goes on; called from the
// screening threads one at a time.
using ScreeningProgress = std::function<void(int done, int total)>;

// Solves the outage of each branch of `outages` that `shard` takes, on
// `threads` threads (at least 1; fewer when the system can start no more),
// each with its own OutageSolver, from the
// converged base solution `base` of `net` by `options`. The results are in
// the order of `outages`, and the same whatever the number of threads:
// each outage is solved alone from the same start. Never prints.
std::vector<OutageResult> ScreenOutages(const Network& net, const PowerFlowResult& base,
                                        const SolveOptions& options,
                                        const std::vector<int>& outages, Shard shard, int threads,
                                        const ScreeningProgress& progress);

}  // namespace powerflow
