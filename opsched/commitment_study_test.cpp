#include "opsched/commitment_study.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "opsched/commitment_states.h"
#include "opsched/study_fixture.h"

namespace opsched {

namespace {

// One change from state r (previous period, counters `prev_updown`[r]) to
// state s, as the study tests it: whether it is allowed, the start-ups'
// costs (R, from the study's table) and the counters after it.
struct Trial {
  bool ok = false;
  Real start_cost = 0;
  UnitInts updown{};
};
Trial CheckTransition(OpschedState& st, int r, int s) {
  UnitSet units = st.run.state_units[s];
  TransitionMasks masks = TransitionMasksOf(st.data, st.work, r);
  Trial trial;
  trial.ok = TransitionAllowed(masks, units);
  if (!trial.ok) return trial;
  trial.start_cost = st.work.start_cost_of_set[units & masks.off];
  NextCounters(st.data, st.work, r, units, trial.updown);
  return trial;
}

// CheckTransition from state 1 (counters `before`) to state 2 (`units`).
struct TransitionCase {
  const char* what;
  Real period_hours;
  std::vector<UnitFixture> units;
  std::vector<int> before;
  UnitSet after;
  bool ok;
  Real start_cost;
  std::vector<int> counters;  // checked only when ok
};

TEST(CheckTransition, MinimumTimesAndStartUps) {
  const UnitFixture up5{0, 10, 1000, 0, 25, 1, 5, 0, 0};
  const UnitFixture up4{0, 10, 1000, 0, 25, 1, 4, 0, 0};
  const UnitFixture down2{0, 10, 1000, 0, 25, 1, 0, 2, 0};
  const UnitFixture free20{0, 10, 1000, 0, 20, 1, 0, 0, 0};
  const UnitFixture free30{0, 10, 1000, 0, 30, 1, 0, 0, 0};
  const UnitFixture up1{0, 10, 1000, 0, 40, 1, 1, 0, 0};
  const TransitionCase cases[] = {
      {"on 2 periods of 1 h, up 5: no shut-down", 1, {up5}, {2}, 0, false, 0, {}},
      {"on 4 periods of 1 h, up 5: no shut-down", 1, {up5}, {4}, 0, false, 0, {}},
      {"on 5 periods of 1 h, up 5: shut-down", 1, {up5}, {5}, 0, true, 0, {-1}},
      {"on 2 periods of 2 h, up 4: shut-down", 2, {up4}, {2}, 0, true, 0, {-1}},
      {"on 1 period of 2 h, up 4: no shut-down", 2, {up4}, {1}, 0, false, 0, {}},
      {"up time does not hold a unit that stays on", 1, {up5}, {2}, SetOf({1}), true, 0, {3}},
      {"off 1 period of 1 h, down 2: no start", 1, {down2}, {-1}, SetOf({1}), false, 0, {}},
      {"off 2 periods of 1 h, down 2: start", 1, {down2}, {-2}, SetOf({1}), true, 25, {1}},
      {"down time does not hold a unit that stays off", 1, {down2}, {-1}, 0, true, 0, {-2}},
      {"two start-ups add both costs, a shut-down adds none",
       1,
       {free20, free30, free20},
       {-3, -1, 4},
       SetOf({1, 2}),
       true,
       50,
       {1, 1, -1}},
      {"a failing unit refuses the whole change",
       1,
       {free20, up5},
       {-3, 2},
       SetOf({1}),
       false,
       0,
       {}},
      {"status 0 counts as on: staying on costs no start-up",
       1,
       {up1},
       {0},
       SetOf({1}),
       true,
       0,
       {1}},
      {"status 0 counts as on 0 periods: up 1 holds it", 1, {up1}, {0}, 0, false, 0, {}},
      {"status 0 with no up time may go off", 1, {free20}, {0}, 0, true, 0, {-1}},
  };
  for (const TransitionCase& c : cases) {
    auto st = NewState();
    st->data.period_hours = c.period_hours;
    for (const UnitFixture& f : c.units) AddUnit(*st, f);
    st->run.state_count = 2;
    st->run.state_units[2] = c.after;
    for (std::size_t u = 0; u < c.before.size(); ++u) st->work.prev_updown[1][u + 1] = c.before[u];
    BuildStartCostTable(st->data, st->work);
    Trial trial = CheckTransition(*st, 1, 2);
    EXPECT_EQ(trial.ok, c.ok) << c.what;
    if (!c.ok) continue;
    EXPECT_DOUBLE_EQ(trial.start_cost, c.start_cost) << c.what;
    std::vector<int> got(trial.updown.begin() + 1, trial.updown.begin() + 1 + st->data.unit_count);
    EXPECT_EQ(got, c.counters) << c.what;
  }
}

// Costs whose sum depends on the order of the terms: 1E16 + 1 + 1 is 1E16
// added in unit order and 1E16 + 2 the other way round.
TEST(BuildStartCostTable, EverySetSumsItsUnitsInUnitOrder) {
  const Real costs[] = {1e16, 1, 1, 0.1, 0.2, 0.3, -1e16, 3, 1e-3, 7};
  auto st = NewState();
  for (Real c : costs) AddUnit(*st, {0, 10, 1000, 0, c, 1, 0, 0, 0});
  BuildStartCostTable(st->data, st->work);
  for (int set = 0; set < UNIT_SET_COUNT; set += 2) {
    Real sum = 0;
    for (int u = 1; u <= MAX_UNITS; ++u) {
      if (InSet(static_cast<UnitSet>(set), u)) sum = sum + costs[u - 1];
    }
    ASSERT_EQ(st->work.start_cost_of_set[set], sum) << "set " << set;
  }
  EXPECT_EQ(st->work.start_cost_of_set[SetOf({1, 2, 3})], 1e16);
}

TEST(SelectSearchStates, CheapestEligibleFirstUpToTheLimit) {
  auto st = NewState();
  st->run.state_count = 6;
  // State 6 is not eligible, whatever its cost; state 2's cost lies past
  // the tables' HUGE_COST and is a cost like any other.
  StateReals costs{0, 40, 2 * HUGE_COST, 10, 40, 20, 5};
  StateFlags eligible{false, true, true, true, true, true, false};
  struct Case {
    int limit;
    std::vector<int> list;
  };
  const Case cases[] = {
      {6, {3, 5, 4, 1, 2}}, {5, {3, 5, 4, 1, 2}}, {2, {3, 5}}, {1, {3}}, {0, {}}, {-3, {}}};
  for (const Case& c : cases) {
    SearchList list = SelectSearchStates(st->run, costs, eligible, c.limit);
    EXPECT_EQ(std::vector<int>(list.states.begin() + 1, list.states.begin() + 1 + list.count),
              c.list)
        << c.limit;
  }
}

// The hand-worked two-unit study (priority order, constraints off, 1 h).
std::unique_ptr<OpschedState> WorkedStudy(std::initializer_list<Real> loads, int search_n,
                                          int search_x) {
  auto st = NewState();
  AddWorkedUnits(*st);
  st->options.order_option = PRIORITY_ORDER_OPTION;
  st->data.period_hours = 1;
  for (Real load : loads) AddPeriod(*st, load);
  st->options.search_n = search_n;
  st->options.search_x = search_x;
  return st;
}

// Start of every period table of the two-unit study.
std::string PeriodHeading(const std::string& title) {
  return "\n" + title + "\n" +
         "STATE  UNIT STATUS  PCOST  PATH    FCOST\n"
         "        1   2     R/HR            R\n"
         "--------------------------------------\n";
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(CommitmentStudy, WorkedStudyCostsAndPaths) {
  auto st = WorkedStudy({9, 15}, 3, 3);
  std::ostringstream out;
  RunStudy(*st, out);
  const PeriodRecord& p1 = st->run.period[1];
  const PeriodRecord& p2 = st->run.period[2];
  EXPECT_DOUBLE_EQ(p1.fcost[3], 172.0);  // stays in {1}
  EXPECT_EQ(p1.path[3], 3);
  EXPECT_DOUBLE_EQ(p1.fcost[2], 203.0);  // 0 + 30 + 173
  EXPECT_FALSE(p1.reached[1]);
  EXPECT_DOUBLE_EQ(p2.fcost[2], 481.0);  // 172 + 30 + 279 beats 203 + 0 + 279
  EXPECT_EQ(p2.path[2], 3);
  EXPECT_EQ(st->run.updown[2][1], 3);
  EXPECT_EQ(st->run.updown[2][2], 1);
  EXPECT_NE(out.str().find("TOTAL COST = 481.00 R\n"), std::string::npos);
}

TEST(CommitmentStudy, CostsPastTheTablesMarkerAreSearchedLikeAnyOther) {
  // The worked study with every cost 1E10 times larger: the same schedule at
  // 4.81E12, every cost past the HUGE_COST the tables hold for no cost.
  auto st = WorkedStudy({9, 15}, 3, 3);
  for (int u = 1; u <= 2; ++u) {
    st->data.no_load_cost[u] *= 1e10;
    st->data.start_cost[u] *= 1e10;
    st->data.fuel_cost[u] *= 1e10;
  }
  std::ostringstream out;
  RunStudy(*st, out);
  const std::string tables = PeriodHeading(" INITIAL CONDITIONS ") +
                             "  3     1  -1        0    0       0.00\n" +
                             PeriodHeading("PERIOD 1   SYSTEM LOAD = 9.000 MW") +
                             "  2     2   1  1730000000000    3  2030000000000.00\n"
                             "  3     2  -2  1720000000000    3  1720000000000.00\n" +
                             PeriodHeading("PERIOD 2   SYSTEM LOAD = 15.000 MW") +
                             "  2     3   1  2790000000000    3  4810000000000.00\n"
                             "\n"
                             "OPTIMUM COMMITMENT SCHEDULE \n"
                             "\n"
                             "TOTAL COST = 4810000000000.00 R\n"
                             "\n"
                             "PERIOD STATE    UNIT STATUS  PCOST     LOAD\n"
                             "               1   2       R/HR      MW\n"
                             "------------------------------------------\n"
                             "   2      2   ON  ON    2790000000000     15.000\n"
                             "   1      3   ON  OFF   1720000000000      9.000\n";
  EXPECT_TRUE(EndsWith(out.str(), tables)) << out.str();
}

TEST(CommitmentStudy, EqualCostPathsKeepTheOneExaminedLast) {
  // At 9.5 MW both {1} and {1,2} cost 181. Into {1,2} in period 2 the paths
  // from {1} (181 + 30 + 279) and from {1,2} (181 + 30 + 279) tie; {1,2} is
  // the dearer previous state, so it is examined last and kept.
  auto st = WorkedStudy({9.5, 15}, 3, 3);
  std::ostringstream out;
  RunStudy(*st, out);
  EXPECT_DOUBLE_EQ(st->run.period[1].fcost[3], 181.0);
  EXPECT_DOUBLE_EQ(st->run.period[1].fcost[2], 211.0);
  EXPECT_DOUBLE_EQ(st->run.period[2].fcost[2], 490.0);
  EXPECT_EQ(st->run.period[2].path[2], 2);
  EXPECT_EQ(st->run.updown[2][2], 2);
}

TEST(CommitmentStudy, SearchLimits) {
  {
    // One path and one state: period 1 reaches only {1}, the cheapest.
    auto st = WorkedStudy({9, 15}, 1, 1);
    std::ostringstream out;
    RunStudy(*st, out);
    EXPECT_DOUBLE_EQ(st->run.period[1].fcost[3], 172.0);
    EXPECT_FALSE(st->run.period[1].reached[2]);
    EXPECT_DOUBLE_EQ(st->run.period[2].fcost[2], 481.0);
    EXPECT_EQ(st->run.period[2].path[2], 3);
  }
  {
    // Limits above the state count are lowered to it; only the two states
    // reached in period 1 are extended in period 2.
    auto st = WorkedStudy({9, 15}, 50, 50);
    std::ostringstream out;
    RunStudy(*st, out);
    EXPECT_EQ(st->run.search_n, 3);
    EXPECT_EQ(st->run.search_x, 3);
    EXPECT_EQ(st->options.search_n, 50);  // as typed, for the data report
    EXPECT_EQ(st->options.search_x, 50);
    // Period 2's previous search states: the two reached, cheapest first.
    SearchList prev =
        SelectSearchStates(st->run, st->run.period[1].fcost, st->run.period[1].reached, 3);
    EXPECT_EQ(prev.count, 2);
    EXPECT_EQ(prev.states[1], 3);
    EXPECT_EQ(prev.states[2], 2);
    EXPECT_DOUBLE_EQ(st->run.period[2].fcost[2], 481.0);
  }
  {
    // The single cheapest state of period 1 ({1,2} at 16*9.8 + 29 = 185.8,
    // against 18*9.8 + 10 = 186.4 for {1}) needs unit 2 started, which its
    // down time forbids.
    auto st = WorkedStudy({9.8}, 1, 1);
    st->data.min_down[2] = 2;
    std::ostringstream out;
    RunStudy(*st, out);
    EXPECT_TRUE(EndsWith(
        out.str(), PeriodHeading("PERIOD 1   SYSTEM LOAD = 9.800 MW") + "THERE IS NO SOLUTION\n"));
    auto wider = WorkedStudy({9.8}, 1, 2);
    wider->data.min_down[2] = 2;
    std::ostringstream wider_out;
    RunStudy(*wider, wider_out);
    EXPECT_NE(wider_out.str().find("TOTAL COST = 186.40 R\n"), std::string::npos);
  }
}

TEST(CommitmentStudy, PeriodWithoutSearchStatesHasNoSolution) {
  struct Case {
    std::initializer_list<Real> loads;
    int search_n, search_x;
    const char* last_title;
  };
  const Case cases[] = {
      {{9, 15}, 3, 0, "PERIOD 1   SYSTEM LOAD = 9.000 MW"},
      {{9, 15}, -2, -2, "PERIOD 1   SYSTEM LOAD = 9.000 MW"},
      {{9, 15}, 0, 3, "PERIOD 2   SYSTEM LOAD = 15.000 MW"},  // period 1 ignores N
      {{9, 15, 30}, 3, 3, "PERIOD 3   SYSTEM LOAD = 30.000 MW"},
  };
  for (const Case& c : cases) {
    auto st = WorkedStudy(c.loads, c.search_n, c.search_x);
    std::ostringstream out;
    RunStudy(*st, out);
    std::string text = out.str();
    EXPECT_TRUE(EndsWith(text, PeriodHeading(c.last_title) + "THERE IS NO SOLUTION\n"))
        << c.last_title << "\n"
        << text;
    EXPECT_EQ(text.find("OPTIMUM"), std::string::npos);
  }
}

// A sink that keeps what a study told it, so that a study runs without a
// report stream.
struct RecordingProgress final : StudyProgress {
  std::vector<std::string> calls;
  void InitialStateAdded() override { calls.push_back("added"); }
  void StatesBuilt() override { calls.push_back("states"); }
  void PeriodSearched(int p) override { calls.push_back("period " + std::to_string(p)); }
};

// Without a report stream: the outcome tells how the study ended, the sink
// the states and each period searched, in order, up to the one that no
// change reaches. The worked study's initial set {1} is not among the
// priority states {2} and {1, 2}: it is added, and told first.
TEST(CommitmentStudy, ReturnsHowItEndedAndTellsItsProgressToTheSink) {
  struct Case {
    std::initializer_list<Real> loads;
    int search_x;
    StudyOutcome outcome;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {{9, 15},
       3,
       StudyOutcome::kScheduled,
       {"added", "states", "period 0", "period 1", "period 2"}},
      {{9, 15, 30},
       3,
       StudyOutcome::kNoSolution,
       {"added", "states", "period 0", "period 1", "period 2", "period 3"}},
      {{9, 15}, 0, StudyOutcome::kNoSolution, {"added", "states", "period 0", "period 1"}},
  };
  for (const Case& c : cases) {
    auto st = WorkedStudy(c.loads, 3, c.search_x);
    RecordingProgress progress;
    EXPECT_EQ(CommitmentStudy(st->data, st->options, st->run, st->work, progress), c.outcome);
    EXPECT_EQ(progress.calls, c.calls);
  }
  // Both units on at the start: {1, 2} is a priority state, nothing is added.
  auto st = WorkedStudy({9}, 3, 3);
  st->data.init_status[2] = 1;
  RecordingProgress progress;
  EXPECT_EQ(CommitmentStudy(st->data, st->options, st->run, st->work, progress),
            StudyOutcome::kScheduled);
  EXPECT_EQ(progress.calls, (std::vector<std::string>{"states", "period 0", "period 1"}));
  EXPECT_EQ(st->run.state_units[st->run.init_state], SetOf({1, 2}));
}

TEST(CommitmentStudy, MinimumUpTimeHoldsTheDearUnitOn) {
  // Unit 1 carries a no-load cost of 100 and is on for 2 periods with an up
  // time of 5 h: it may leave only in period 4. Loads of 50 MW cost 150 with
  // unit 1 on (equal heat rates load unit 1 first) and 50 with unit 2 alone.
  auto st = NewState();
  AddUnit(*st, {0, 100, 1000, 100, 0, 1, 5, 0, 2});
  AddUnit(*st, {0, 100, 1000, 0, 0, 1, 0, 0, 5});
  st->options.order_option = 2;
  st->data.period_hours = 1;
  for (int t = 1; t <= 5; ++t) AddPeriod(*st, 50);
  st->options.search_n = 3;
  st->options.search_x = 3;
  std::ostringstream out;
  RunStudy(*st, out);
  // States: 1 = {1,2}, 2 = {1}, 3 = {2}. Walk back from the cheapest end.
  EXPECT_DOUBLE_EQ(st->run.period[5].fcost[3], 550.0);
  int b = 3;
  std::vector<bool> unit1_on(6);
  for (int t = 5; t >= 1; --t) {
    unit1_on[t] = InSet(st->run.state_units[b], 1);
    b = st->run.period[t].path[b];
  }
  EXPECT_EQ(unit1_on, (std::vector<bool>{false, true, true, true, false, false}));
  EXPECT_EQ(b, st->run.init_state);
}

TEST(CommitmentStudy, ZeroPeriodsCostNothing) {
  auto st = WorkedStudy({}, 3, 3);
  std::ostringstream out;
  RunStudy(*st, out);
  EXPECT_TRUE(EndsWith(out.str(),
                       "\nOPTIMUM COMMITMENT SCHEDULE \n\nTOTAL COST = 0.00 R\n\n"
                       "PERIOD STATE    UNIT STATUS  PCOST     LOAD\n"
                       "               1   2       R/HR      MW\n"
                       "------------------------------------------\n"))
      << out.str();
}

TEST(CommitmentStudy, InitialStatusZeroHidesTheInitialLine) {
  auto st = WorkedStudy({9}, 3, 3);
  st->data.init_status[1] = 0;
  std::ostringstream out;
  RunStudy(*st, out);
  // The initial state is then the empty set, added as state 3.
  EXPECT_NE(out.str().find(" INITIAL CONDITIONS \n"
                           "STATE  UNIT STATUS  PCOST  PATH    FCOST\n"
                           "        1   2     R/HR            R\n"
                           "--------------------------------------\n"
                           "\nPERIOD 1"),
            std::string::npos)
      << out.str();
  // Unit 1 counts as on in the search: {1,2} costs unit 2's start-up alone,
  // 0 + 30 + 173, and unit 1's counter goes on from 0 to 1.
  EXPECT_DOUBLE_EQ(st->run.period[1].fcost[2], 203.0);
  EXPECT_EQ(st->run.updown[2][1], 1);
}

}  // namespace

}  // namespace opsched
