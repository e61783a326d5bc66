/*
 * Checks the list of commitment states and the initial state chosen from it, for both the priority
 * order and complete enumeration. Each build test fills a fresh state with units and an order
 * option, runs the build with its report going to a string, then compares the sets, the initial
 * state's number and, in some cases, the notice text. Units and options must be in place before
 * the build, which reads them once. The last test calls the initial-set function directly.
 */
#include "opsched/commitment_states.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "opsched/study_fixture.h"

namespace opsched {

namespace {

constexpr const char* ADDED_NOTICE = "INITIAL STATE NOT IN PRIORITY LIST, ADDING STATE TO LIST\n";

// Units with no no-load cost, maximum 10 MW and heat rate 1000: the average
// full-load cost is the fuel cost.
void AddUnitsWithAverageCosts(OpschedState& st, std::initializer_list<Real> averages,
                              std::initializer_list<int> init_statuses) {
  // Advances once per average with no length check, so `init_statuses` needs at least as many
  // entries as `averages`.
  auto init = init_statuses.begin();
  for (Real average : averages) AddUnit(st, {1, 10, 1000, 0, 0, average, 0, 0, *init++});
}

// Skips the unused index 0 and runs through state_count, so an initial state added by the build
// shows up as the last element.
std::vector<UnitSet> States(const OpschedState& st) {
  return {st.run.state_units.begin() + 1, st.run.state_units.begin() + 1 + st.run.state_count};
}

TEST(BuildStates, PriorityOrderByAverageFullLoadCost) {
  auto st = NewState();
  st->options.order_option = PRIORITY_ORDER_OPTION;
  AddUnitsWithAverageCosts(*st, {20, 18, 25}, {1, 1, -1});
  std::ostringstream out;
  BuildStatesReported(*st, out);
  // Ascending averages 18, 20, 25 give the unit order 2, 1, 3, and each state adds the next unit
  // to the one before.
  EXPECT_EQ(States(*st), (std::vector<UnitSet>{SetOf({2}), SetOf({1, 2}), SetOf({1, 2, 3})}));
  EXPECT_EQ(st->run.init_state, 2);
  EXPECT_EQ(out.str().find("INITIAL STATE"), std::string::npos);
}

TEST(BuildStates, FullLoadCostUsesTheWholeCostFormula) {
  // Averages (20*10*900/1000 + 10) / 10 = 19 and (20*8*800/1000 + 15) / 8 = 17.875.
  auto st = NewState();
  st->options.order_option = PRIORITY_ORDER_OPTION;
  AddWorkedUnits(*st);
  std::ostringstream out;
  BuildStatesReported(*st, out);
  EXPECT_DOUBLE_EQ(st->run.avg_cost[1], 19.0);
  EXPECT_DOUBLE_EQ(st->run.avg_cost[2], 17.875);
  // The priority order yields only {2} and {1, 2}; the third state is the initial set {1}, added
  // by the build.
  EXPECT_EQ(States(*st), (std::vector<UnitSet>{SetOf({2}), SetOf({1, 2}), SetOf({1})}));
  EXPECT_EQ(st->run.init_state, 3);
}

TEST(BuildStates, EqualAverageCostsPutTheHigherUnitFirst) {
  auto st = NewState();
  st->options.order_option = PRIORITY_ORDER_OPTION;
  AddUnitsWithAverageCosts(*st, {20, 20}, {1, 1});
  std::ostringstream out;
  BuildStatesReported(*st, out);
  EXPECT_EQ(States(*st), (std::vector<UnitSet>{SetOf({2}), SetOf({1, 2})}));
}

TEST(BuildStates, UnitWithoutMaximumComesLast) {
  auto st = NewState();
  st->options.order_option = PRIORITY_ORDER_OPTION;
  AddUnitsWithAverageCosts(*st, {1, 20, 18}, {1, 1, 1});
  // Set after the helper, which gives each unit 10 MW. With that maximum, unit 1's average of 1
  // would put it first; zero makes its average infinite.
  st->data.max_mw[1] = 0;
  std::ostringstream out;
  BuildStatesReported(*st, out);
  EXPECT_EQ(States(*st), (std::vector<UnitSet>{SetOf({3}), SetOf({2, 3}), SetOf({1, 2, 3})}));
}

TEST(BuildStates, MissingInitialSetIsAddedWithNotice) {
  auto st = NewState();
  st->options.order_option = PRIORITY_ORDER_OPTION;
  // The priority sets are {2}, {1, 2} and {1, 2, 3}, so the initial set {1, 3} matches none and
  // becomes state 4.
  AddUnitsWithAverageCosts(*st, {20, 18, 25}, {2, -1, 1});
  std::ostringstream out;
  BuildStatesReported(*st, out);
  ASSERT_EQ(st->run.state_count, 4);
  EXPECT_EQ(st->run.state_units[4], SetOf({1, 3}));
  EXPECT_EQ(st->run.init_state, 4);
  // The notice precedes the status table.
  EXPECT_EQ(out.str().rfind(ADDED_NOTICE, 0), 0u);
}

TEST(BuildStates, CompleteEnumerationCountsDown) {
  auto st = NewState();
  st->options.order_option = 2;
  AddUnitsWithAverageCosts(*st, {1, 1, 1}, {1, 1, 1});
  std::ostringstream out;
  BuildStatesReported(*st, out);
  // With unit 1 as the top digit this is 111, 110, 101 down to 001. From 110, unit 3 is put in and
  // unit 2 taken out, giving 101.
  EXPECT_EQ(States(*st), (std::vector<UnitSet>{SetOf({1, 2, 3}), SetOf({1, 2}), SetOf({1, 3}),
                                               SetOf({1}), SetOf({2, 3}), SetOf({2}), SetOf({3})}));
  EXPECT_EQ(st->run.init_state, 1);
}

TEST(BuildStates, EnumerationOfOneUnitIsOneState) {
  for (int option : {0, 2, 3, -1}) {
    auto st = NewState();
    st->options.order_option = option;
    AddUnitsWithAverageCosts(*st, {1}, {1});
    std::ostringstream out;
    BuildStatesReported(*st, out);
    EXPECT_EQ(States(*st), (std::vector<UnitSet>{SetOf({1})})) << option;
    EXPECT_EQ(st->run.init_state, 1);
  }
}

TEST(BuildStates, EveryUnitOffAddsTheEmptyStateLast) {
  auto st = NewState();
  st->options.order_option = 2;
  // Eight units give 2^8 - 1 = 255 non-empty sets, so the added empty set takes the last place the
  // table has.
  for (int u = 1; u <= MAX_ENUMERATED_UNITS; ++u) AddUnit(*st, {1, 10, 1000, 0, 0, 1, 0, 0, -u});
  st->data.init_status[3] = 0;  // a status of 0 is not on
  std::ostringstream out;
  BuildStatesReported(*st, out);
  ASSERT_EQ(st->run.state_count, MAX_STATES);
  EXPECT_EQ(st->run.init_state, 256);
  EXPECT_EQ(st->run.state_units[256], 0);
  EXPECT_EQ(st->run.state_units[1], SetOf({1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(st->run.state_units[255], SetOf({8}));
  EXPECT_EQ(out.str().rfind(ADDED_NOTICE, 0), 0u);

  auto priority = NewState();
  priority->options.order_option = PRIORITY_ORDER_OPTION;
  AddUnitsWithAverageCosts(*priority, {20, 18}, {-1, 0});
  BuildStatesReported(*priority, out);
  EXPECT_EQ(priority->run.state_count, 3);
  EXPECT_EQ(priority->run.init_state, 3);
  EXPECT_EQ(priority->run.state_units[3], 0);
}

TEST(InitialUnitSet, OnlyPositiveStatusesAreOn) {
  UnitInts status{};
  status[1] = 1;
  // Zero is off here, though TransitionMasksOf counts a zero counter as on.
  status[2] = 0;
  status[3] = -2;
  status[4] = 5;
  status[5] = 7;  // beyond the unit count
  EXPECT_EQ(InitialUnitSet(status, 4), SetOf({1, 4}));
}

}  // namespace

}  // namespace opsched
