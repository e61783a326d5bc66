#include "opsched/commitment_states.h"

#include <limits>
#include <ostream>

#include "opsched/sort_ascending.h"
#include "opsched/status_table_report.h"
#include "opsched/unit_cost.h"

namespace opsched {

namespace {

// Average full-load cost per MW and hour. A unit with no maximum output has
// none; it is given an infinite one so that it comes last in the order.
void ComputeAverageCosts(OpschedState& st) {
  for (int u = 1; u <= st.unit_count; ++u) {
    if (st.max_mw[u] == 0) {
      st.avg_cost[u] = std::numeric_limits<Real>::infinity();
      continue;
    }
    Real full_load = UnitHourlyCost(st, u, st.max_mw[u]);
    st.avg_cost[u] = full_load / st.max_mw[u];
  }
}

void BuildPriorityList(OpschedState& st) {
  st.state_count = st.unit_count;
  ComputeAverageCosts(st);
  StateInts order = SortAscending(st.avg_cost, st.unit_count);
  UnitSet work_set = 0;
  for (int i = 1; i <= st.unit_count; ++i) {
    work_set = WithUnit(work_set, order[i]);
    st.state_units[i] = work_set;
  }
}

// Every non-empty set, counting down from all units on; unit 1 is the most
// significant binary digit.
void BuildEnumeratedList(OpschedState& st) {
  UnitSet work_set = 0;
  for (int u = 1; u <= st.unit_count; ++u) work_set = WithUnit(work_set, u);
  int count = 0;
  while (work_set != 0) {
    ++count;
    st.state_units[count] = work_set;
    for (int j = st.unit_count; j >= 1; --j) {
      if (InSet(work_set, j)) {
        work_set = WithoutUnit(work_set, j);
        break;
      }
      work_set = WithUnit(work_set, j);
    }
  }
  st.state_count = count;
}

}  // namespace

UnitSet InitialUnitSet(UnitInts init_status, int unit_count) {
  UnitSet set = 0;
  for (int u = 1; u <= unit_count; ++u) {
    if (init_status[u] > 0) set = WithUnit(set, u);
  }
  return set;
}

void BuildStates(OpschedState& st, std::ostream& out) {
  if (st.order_option == PRIORITY_ORDER_OPTION) {
    BuildPriorityList(st);
  } else {
    BuildEnumeratedList(st);
  }

  UnitSet work_set = InitialUnitSet(st.init_status, st.unit_count);
  int i = 1;
  while (st.state_units[i] != work_set && i < st.state_count) ++i;
  if (st.state_units[i] == work_set) {
    st.init_state = i;
  } else {
    ++st.state_count;
    st.init_state = st.state_count;
    out << "INITIAL STATE NOT IN PRIORITY LIST, ADDING STATE TO LIST" << '\n';
    st.state_units[st.state_count] = work_set;
  }

  PrintStatusTable(st, out);
}

}  // namespace opsched
