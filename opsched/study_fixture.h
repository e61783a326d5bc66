#pragma once

// Small hand-built studies for the tests.

#include <memory>
#include <ostream>

#include "opsched/commitment_states.h"
#include "opsched/commitment_study.h"
#include "opsched/opsched_state.h"
#include "opsched/study_report.h"

namespace opsched {

// Tests fill this by position, so reordering the fields would silently change their studies.
struct UnitFixture {
  Real min_mw, max_mw, inc_hr, no_load_cost, start_cost, fuel_cost;
  int min_up, min_down, init_status;
};

inline std::unique_ptr<OpschedState> NewState() { return std::make_unique<OpschedState>(); }

inline void AddUnit(OpschedState& st, const UnitFixture& f) {
  int u = ++st.data.unit_count;
  st.data.min_mw[u] = f.min_mw;
  st.data.max_mw[u] = f.max_mw;
  st.data.inc_hr[u] = f.inc_hr;
  st.data.no_load_cost[u] = f.no_load_cost;
  st.data.start_cost[u] = f.start_cost;
  st.data.fuel_cost[u] = f.fuel_cost;
  st.data.min_up[u] = f.min_up;
  st.data.min_down[u] = f.min_down;
  st.data.init_status[u] = f.init_status;
}

inline void AddPeriod(OpschedState& st, Real load) { st.data.load[++st.data.period_count] = load; }

inline UnitSet SetOf(std::initializer_list<int> units) {
  UnitSet set = 0;
  for (int u : units) set = WithUnit(set, u);
  return set;
}

// The two-unit study worked by hand: unit 1 2..10 MW on, unit 2 3..8 MW off.
inline void AddWorkedUnits(OpschedState& st) {
  AddUnit(st, {2, 10, 900, 10, 20, 20, 0, 0, 1});
  AddUnit(st, {3, 8, 800, 15, 30, 20, 0, 0, -1});
}

// The states built as a study builds them, with what the dialog's sink
// writes of them (the notice of an added initial state, the status table)
// on `out`.
inline void BuildStatesReported(OpschedState& st, std::ostream& out) {
  ReportProgress progress(st.data, st.run, out);
  if (BuildStates(st.data, st.options.order_option, st.run)) progress.InitialStateAdded();
  progress.StatesBuilt();
}

// The study as the run dialog makes it: its tables and its end on `out`.
inline StudyOutcome RunStudy(OpschedState& st, std::ostream& out) {
  ReportProgress progress(st.data, st.run, out);
  StudyOutcome outcome = CommitmentStudy(st.data, st.options, st.run, st.work, progress);
  PrintStudyEnd(outcome, st.data, st.run, out);
  return outcome;
}

}  // namespace opsched
