#include "gridflow/var_limits.h"

#include <gtest/gtest.h>

#include <sstream>

#include "gridflow/test_networks.h"

namespace gridflow {

namespace {

// Swing bus 1 with generator 1; generator 2 at bus 2, whose load is 0.25 pu
// of vars, with limits 0.5 and -0.25 pu.
std::unique_ptr<GridflowState> TwoGenerators() {
  return BuildNetwork(2, 1, {{2, 0.1, 0.25}}, {{1, 0, 1.0, 9, -9}, {2, 0.3, 1.0, 0.5, -0.25}},
                      {{1, 2, 0.0, 0.1, 0.0}});
}

// The check as a solution run makes it, its answer kept in the run.
void Check(GridflowState& st, common::Console& console) {
  ConsoleProgress progress(console);
  st.run.gens_within_limits = CheckGeneratorVarLimits(st.net, st.run, progress);
}

TEST(CheckGeneratorVarLimits, TypeTransitions) {
  const std::string MAX = " Gen 2 at max var limit\n";
  const std::string MIN = " Gen 2 at min var limit\n";
  const Real UNCHANGED = 0.777;  // q_sched before the check
  struct Case {
    std::uint8_t before;
    Real q_calc;  // gen_q = q_calc + 0.25
    std::uint8_t after;
    std::string message;
    bool within;
    Real q_sched;
  } cases[] = {
      {1, 0.5, 2, MAX, false, 0.25},   // above the maximum: 0.5 - 0.25
      {1, -1.0, 3, MIN, false, -0.5},  // below the minimum: -0.25 - 0.25
      {1, 0.0, 1, "", true, UNCHANGED},
      {2, 0.5, 2, "", true, 0.25},       // still held: set again, silently
      {2, -1.0, 3, MIN, false, -0.5},    // straight from max to min
      {2, 0.0, 1, "", true, UNCHANGED},  // released silently
      {3, 0.5, 2, MAX, false, 0.25},
      {3, -1.0, 3, "", true, -0.5},
      {3, 0.0, 1, "", true, UNCHANGED},
      {1, 0.25, 1, "", true, UNCHANGED},  // exactly at the maximum
      {2, 0.25, 1, "", true, UNCHANGED},
      {3, -0.5, 1, "", true, UNCHANGED},  // exactly at the minimum
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << int(c.before) << ", q_calc " << c.q_calc);
    auto st = TwoGenerators();
    st->run.bus_type[2] = c.before;
    st->run.q_calc[2] = c.q_calc;
    st->run.q_sched[2] = UNCHANGED;
    st->run.gen_q[1] = 7;  // the swing generator is not looked at
    st->run.gens_within_limits = !c.within;
    EXPECT_EQ(ConsoleOf(Check, *st), c.message);
    EXPECT_EQ(st->run.bus_type[2], c.after);
    EXPECT_EQ(st->run.gens_within_limits, c.within);
    EXPECT_DOUBLE_EQ(st->run.q_sched[2], c.q_sched);
    EXPECT_DOUBLE_EQ(st->run.gen_q[2], c.q_calc + 0.25);
    EXPECT_EQ(st->run.gen_q[1], 7);
    EXPECT_EQ(st->run.bus_type[1], BUS_SWING);
  }
}

TEST(CheckGeneratorVarLimits, SeveralGeneratorsAtOneBusEachSeeTheWholeOutput) {
  // Bus 2 produces 0.75 pu of vars (q_calc 0.5 + load 0.25). Generator 1 is
  // above its 0.5 maximum, generator 2 within 0.6..1.0, generator 3 (at bus
  // 3) below its 0.9 minimum: the message numbers are list positions.
  auto st = BuildNetwork(3, 1, {{2, 0, 0.25}},
                         {{2, 0.1, 1.0, 0.5, -0.25},
                          {2, 0.1, 1.0, 1.0, 0.6},
                          {3, 0.1, 1.0, 2.0, 0.9},
                          {1, 0.0, 1.0, 9, -9}},
                         {{1, 2, 0.0, 0.1, 0.0}, {2, 3, 0.0, 0.1, 0.0}});
  st->run.q_calc[2] = 0.5;
  st->run.q_calc[3] = 0.5;
  st->run.q_sched[2] = 0.777;
  EXPECT_EQ(ConsoleOf(Check, *st), " Gen 1 at max var limit\n Gen 3 at min var limit\n");
  EXPECT_DOUBLE_EQ(st->run.gen_q[1], 0.75);
  EXPECT_DOUBLE_EQ(st->run.gen_q[2], 0.75);
  EXPECT_EQ(st->run.bus_type[2], BUS_GENERATOR);  // as the last of its generators left it
  EXPECT_DOUBLE_EQ(st->run.q_sched[2], 0.25);     // set by the first, kept by the second
  EXPECT_EQ(st->run.bus_type[3], BUS_AT_MIN_VARS);
  EXPECT_DOUBLE_EQ(st->run.q_sched[3], 0.9);
  EXPECT_FALSE(st->run.gens_within_limits);
}

TEST(CheckGeneratorVarLimits, NoGeneratorsOrOnlyTheSwingGeneratorLeaveTheFlagTrue) {
  auto none = BuildNetwork(1, 1, {}, {}, {});
  auto swing_only = BuildNetwork(1, 1, {}, {{1, 0, 1.0, -1, 1}}, {});  // limits it cannot meet
  for (GridflowState* st : {none.get(), swing_only.get()}) {
    st->run.gens_within_limits = false;
    EXPECT_EQ(ConsoleOf(Check, *st), "");
    EXPECT_TRUE(st->run.gens_within_limits);
    EXPECT_EQ(st->run.bus_type[1], BUS_SWING);
    EXPECT_EQ(st->run.gen_q[1], 0.0);
  }
}

}  // namespace

}  // namespace gridflow
