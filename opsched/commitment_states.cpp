#include "opsched/commitment_states.h"

#include <limits>

#include "opsched/sort_ascending.h"
#include "opsched/unit_cost.h"

namespace opsched {

namespace {

// Average full-load cost per MW and hour. A unit with no maximum output has
// none; it is given an infinite one so that it comes last in the order.
void ComputeAverageCosts(const UnitData& data, CommitmentRun& run) {
  for (int u = 1; u <= data.unit_count; ++u) {
    if (data.max_mw[u] == 0) {
      run.avg_cost[u] = std::numeric_limits<Real>::infinity();
      continue;
    }
    Real full_load = UnitHourlyCost(data, u, data.max_mw[u]);
    run.avg_cost[u] = full_load / data.max_mw[u];
  }
}

void BuildPriorityList(const UnitData& data, CommitmentRun& run) {
  run.state_count = data.unit_count;
  ComputeAverageCosts(data, run);
  StateInts order = SortAscending(run.avg_cost, data.unit_count);
  UnitSet work_set = 0;
  for (int i = 1; i <= data.unit_count; ++i) {
    work_set = WithUnit(work_set, order[i]);
    run.state_units[i] = work_set;
  }
}

// Every non-empty set, counting down from all units on; unit 1 is the most
// significant binary digit.
void BuildEnumeratedList(const UnitData& data, CommitmentRun& run) {
  UnitSet work_set = 0;
  for (int u = 1; u <= data.unit_count; ++u) work_set = WithUnit(work_set, u);
  int count = 0;
  while (work_set != 0) {
    ++count;
    run.state_units[count] = work_set;
    for (int j = data.unit_count; j >= 1; --j) {
      if (InSet(work_set, j)) {
        work_set = WithoutUnit(work_set, j);
        break;
      }
      work_set = WithUnit(work_set, j);
    }
  }
  run.state_count = count;
}

}  // namespace

UnitSet InitialUnitSet(UnitInts init_status, int unit_count) {
  UnitSet set = 0;
  for (int u = 1; u <= unit_count; ++u) {
    if (init_status[u] > 0) set = WithUnit(set, u);
  }
  return set;
}

bool BuildStates(const UnitData& data, int order_option, CommitmentRun& run) {
  if (order_option == PRIORITY_ORDER_OPTION) {
    BuildPriorityList(data, run);
  } else {
    BuildEnumeratedList(data, run);
  }

  UnitSet work_set = InitialUnitSet(data.init_status, data.unit_count);
  int i = 1;
  while (run.state_units[i] != work_set && i < run.state_count) ++i;
  if (run.state_units[i] == work_set) {
    run.init_state = i;
    return false;
  }
  ++run.state_count;
  run.init_state = run.state_count;
  run.state_units[run.state_count] = work_set;
  return true;
}

}  // namespace opsched
