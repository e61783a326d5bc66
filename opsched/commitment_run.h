#pragma once

#include <array>

#include "opsched/unit_data.h"

namespace opsched {

// The cost the tables hold for a state that cannot carry a load or that no
// path reaches. It marks nothing: `feasible` and `reached` do, so that a real
// cost at or past it is searched and reported like any other.
inline constexpr Real HUGE_COST = 1.0e12;

// One load period's results; record 0 holds the initial conditions.
struct PeriodRecord {
  StateReals pcost{};     // production cost of each state for the whole period, R
  StateFlags feasible{};  // the state carries the load: its pcost is a cost
  StateReals fcost{};     // least accumulated cost of reaching each state, R
  StateInts path{};       // state of the previous period on that path, 0 for none
  StateFlags reached{};   // some path ends in the state: its fcost and path hold it
};

// What a study finds, for the reports: the commitment states, and per
// period each state's production cost, its cheapest path and up/down
// counters. Only the study writes it (BuildStates, StateCosts and the
// search); the status, period and schedule reports read it. Tables indexed
// from 1 (index 0 unused) except `period`, whose record 0 is the initial
// conditions.
struct CommitmentRun {
  // Commitment states.
  std::array<UnitSet, MAX_STATES + 1> state_units{};
  int state_count = 0;
  int init_state = 0;
  UnitReals avg_cost{};  // R per MW and hour

  // The search limits in force: the answers, lowered to state_count.
  int search_n = 0;  // search states kept from the previous period
  int search_x = 0;  // search states taken in the present period

  std::array<PeriodRecord, MAX_PERIODS + 1> period{};
  // Up/down counters of the path into each state of the present period (+k
  // on, -k off for the last k periods).
  UnitCounters updown{};
};

// The search's own work arrays, which nothing else reads: the counters of
// the previous period and the start-up costs of every set of units started
// together (R). Kept apart so that a study allocates nothing.
struct SearchWork {
  UnitCounters prev_updown{};
  std::array<Real, UNIT_SET_COUNT> start_cost_of_set{};
};

}  // namespace opsched
