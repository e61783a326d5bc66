/*
 * Checks the loading of units, the feasibility limits and the resulting period costs against
 * figures worked by hand. Most cost checks go through CostOf, which sets up one period and one
 * state and runs StateCosts; others call MeritOrder or MeritOrderLoading directly to see the order
 * or the outputs behind a cost. The two worked units together span 5 to 18 MW, the range many of
 * the loads are chosen around.
 */
#include "opsched/state_costs.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "opsched/study_fixture.h"

namespace opsched {

namespace {

// One period of load `load` and the single state `units`; its cost.
Real CostOf(OpschedState& st, UnitSet units, Real load, Real hours = 1) {
  st.data.period_hours = hours;
  // Resetting the count makes AddPeriod write period 1 again, so one study can be costed
  // repeatedly with different loads, sets or hours.
  st.data.period_count = 0;
  AddPeriod(st, load);
  st.run.state_count = 1;
  st.run.state_units[1] = units;
  StateCosts(st.data, st.run, 1);
  return st.run.period[1].pcost[1];
}

// The minimums take 5 of the 12 MW and leave 7. Unit 2 has room for 5 of them, and the last 2 lift
// unit 1 from 2 to 4 MW.
TEST(StateCosts, MeritOrderOnHeatRate) {
  // Unit 2 (heat rate 800) is raised to 8 MW, unit 1 takes the other 2 MW:
  // 20*4*900/1000 + 10 = 82 and 20*8*800/1000 + 15 = 143.
  auto st = NewState();
  AddWorkedUnits(*st);
  EXPECT_DOUBLE_EQ(CostOf(*st, SetOf({1, 2}), 12), 225.0);
  std::optional<UnitReals> mw =
      MeritOrderLoading(st->data, MeritOrder(st->data), SetOf({1, 2}), 12);
  ASSERT_TRUE(mw.has_value());
  EXPECT_DOUBLE_EQ((*mw)[1], 4.0);
  EXPECT_DOUBLE_EQ((*mw)[2], 8.0);
  EXPECT_DOUBLE_EQ(CostOf(*st, SetOf({1, 2}), 12, 2), 450.0);
  // A single unit takes the whole load: 20*9*900/1000 + 10.
  EXPECT_DOUBLE_EQ(CostOf(*st, SetOf({1}), 9), 172.0);
}

TEST(StateCosts, FeasibleOnlyStrictlyInsideTheRange) {
  struct Case {
    UnitSet units;
    Real load;
    bool feasible;
  };
  // Units 1 and 2 carry loads strictly between 5 and 18 MW, so both ends are refused. The empty
  // set has both totals 0 and cannot carry even a load of 0; unit 2 alone stops at 8 MW.
  const Case cases[] = {
      {SetOf({1, 2}), 18, false},
      {SetOf({1, 2}), 5, false},
      {SetOf({1, 2}), 17.999, true},
      {SetOf({1, 2}), 5.001, true},
      {SetOf({1, 2}), 30, false},
      {SetOf({1, 2}), -1, false},
      {0, 0, false},
      {0, 10, false},
      {SetOf({2}), 9, false},
  };
  for (const Case& c : cases) {
    auto st = NewState();
    AddWorkedUnits(*st);
    Real cost = CostOf(*st, c.units, c.load);
    EXPECT_EQ(st->run.period[1].feasible[1], c.feasible) << "load " << c.load;
    if (!c.feasible) {
      // Exact comparison is right here because HUGE_COST is assigned, not computed.
      EXPECT_EQ(cost, HUGE_COST) << "load " << c.load;
    }
  }
}

TEST(StateCosts, OrderUsesHeatRateAloneAndLowerNumberOnTies) {
  struct Case {
    UnitFixture one, two;
    Real expected;  // load 5 MW, no minimums, no no-load costs
  };
  // The opposite loading order would give 100 in the first case and 50 in the second, so each
  // expected cost tells the two orders apart.
  const Case cases[] = {
      // Equal heat rates: unit 1 is raised although its fuel costs more: 30*5*1000/1000.
      {{0, 10, 1000, 0, 0, 30, 0, 0, 1}, {0, 10, 1000, 0, 0, 20, 0, 0, 1}, 150},
      // The dearer-fuelled unit 2 has the lower heat rate and goes first: 30*5*900/1000.
      {{0, 10, 1000, 0, 0, 10, 0, 0, 1}, {0, 10, 900, 0, 0, 30, 0, 0, 1}, 135},
  };
  for (const Case& c : cases) {
    auto st = NewState();
    AddUnit(*st, c.one);
    AddUnit(*st, c.two);
    EXPECT_DOUBLE_EQ(CostOf(*st, SetOf({1, 2}), 5), c.expected);
  }
}

TEST(MeritOrder, AscendingHeatRateWithEqualRatesInUnitOrder) {
  struct Case {
    std::vector<Real> inc_hr;
    std::vector<int> order;
  };
  // In the last case rate 1 belongs to units 7 and 10, rate 4 to 3 and 5, rate 5 to 1, 2 and 4;
  // then come 6, 9 and 8.
  const Case cases[] = {
      {{900, 800}, {2, 1}},
      {{1000, 1000}, {1, 2}},
      {{3, 1, 2, 1}, {2, 4, 3, 1}},
      {{7}, {1}},
      {{5, 5, 4, 5, 4, 6, 1, 9, 8, 1}, {7, 10, 3, 5, 1, 2, 4, 6, 9, 8}},
  };
  for (const Case& c : cases) {
    auto st = NewState();
    for (Real rate : c.inc_hr) AddUnit(*st, {0, 10, rate, 0, 0, 1, 0, 0, 1});
    UnitInts order = MeritOrder(st->data);
    EXPECT_EQ(std::vector<int>(order.begin() + 1, order.begin() + 1 + st->data.unit_count), c.order)
        << c.inc_hr.size() << " units";
  }
}

// Unit 1 goes first with a range of 0 MW, so the 4 MW above the minimums pass on undiminished and
// raise unit 2 from 1 to 5.
TEST(StateCosts, FixedOutputUnitIsSetOnceAndTheRestGoesOn) {
  // Unit 1 runs at 4 MW whatever the load; unit 2 takes 5 of the 9 MW:
  // 10*4*700/1000 + 10*5*900/1000 = 28 + 45.
  auto st = NewState();
  AddUnit(*st, {4, 4, 700, 0, 0, 10, 0, 0, 1});
  AddUnit(*st, {1, 10, 900, 0, 0, 10, 0, 0, 1});
  EXPECT_DOUBLE_EQ(CostOf(*st, SetOf({1, 2}), 9), 73.0);
  std::optional<UnitReals> mw = MeritOrderLoading(st->data, MeritOrder(st->data), SetOf({1, 2}), 9);
  ASSERT_TRUE(mw.has_value());
  EXPECT_DOUBLE_EQ((*mw)[1], 4.0);
  EXPECT_DOUBLE_EQ((*mw)[2], 5.0);
}

// State 1 cannot carry 9 MW with unit 2 alone, yet the states after it must still be costed. In
// state 2 the 4 MW above the minimums all go to unit 2: 2 MW cost 46 and 7 MW cost 127, together
// 173.
TEST(StateCosts, EveryStateOfThePeriodIsCosted) {
  auto st = NewState();
  AddWorkedUnits(*st);
  st->data.period_hours = 1;
  AddPeriod(*st, 9);
  st->run.state_count = 3;
  st->run.state_units[1] = SetOf({2});
  st->run.state_units[2] = SetOf({1, 2});
  st->run.state_units[3] = SetOf({1});
  StateCosts(st->data, st->run, 1);
  EXPECT_FALSE(st->run.period[1].feasible[1]);
  EXPECT_TRUE(st->run.period[1].feasible[2]);
  EXPECT_DOUBLE_EQ(st->run.period[1].pcost[2], 173.0);
  EXPECT_DOUBLE_EQ(st->run.period[1].pcost[3], 172.0);
}

}  // namespace

}  // namespace opsched
