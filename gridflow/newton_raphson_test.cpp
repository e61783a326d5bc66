#include "gridflow/newton_raphson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "gridflow/bus_state.h"
#include "gridflow/injections.h"
#include "gridflow/test_networks.h"

namespace gridflow {

namespace {

void Solve(GridflowState& st, common::Console& console) { RunNewtonRaphson(st, console); }

TEST(NewtonRaphsonSolve, ReachesThePublishedFiveBusSolution) {
  for (const FiveBusSolution& want : FIVE_BUS) {
    auto st = FiveBusNetwork(want.q_max);
    std::string screen = ConsoleOf(Solve, *st);
    ExpectFiveBusSolution(*st, screen, want, 0.1);
  }
}

const char* STARS = "**************************************************************\n";

TEST(NewtonRaphsonSolve, LimitsAreCheckedOnceBothMismatchesAreBelowAHundredth) {
  // With the 5-bus loads raised by 2.2 the first iteration below 0.01 is
  // still above 0.001, and the generator already exceeds its limit there.
  auto st = FiveBusNetwork(0.20);
  for (int i = 1; i <= 5; ++i) {
    st->net.p_load[i] *= 2.2;
    st->net.q_load[i] *= 2.2;
  }
  InitBusState(st->net, st->run);
  std::string screen = ConsoleOf(Solve, *st);
  std::vector<std::string> blocks = ProgressBlocks(screen);
  ASSERT_GE(blocks.size(), 3u);
  EXPECT_FALSE(AllBelow(blocks[2], 0.001)) << blocks[2];  // the case this test is about
  ExpectFirstLimitMessageAfterFirstBlockBelow(screen, 0.01);
}

TEST(NewtonRaphsonSolve, SecondRunAfterConvergenceStopsInIterationOne) {
  auto st = FiveBusNetwork(5.0);
  ConsoleOf(Solve, *st);
  GridflowState before = *st;
  std::string screen = ConsoleOf(Solve, *st);
  EXPECT_EQ(CountOf(screen, STARS), 1) << screen;
  EXPECT_EQ(st->run.iteration, 1);
  for (int i = 1; i <= 5; ++i) {  // no correction made
    EXPECT_EQ(st->run.bus_v[i].re, before.run.bus_v[i].re);
    EXPECT_EQ(st->run.bus_v[i].im, before.run.bus_v[i].im);
  }
  EXPECT_TRUE(st->run.gens_within_limits);
}

TEST(NewtonRaphsonSolve, OnlyTheSwingBusPrintsZeroMismatchesOnce) {
  auto st = BuildNetwork(1, 1, {{1, 0.2, 0.1}}, {{1, 0.0, 1.05, 1, -1}}, {});
  EXPECT_EQ(ConsoleOf(Solve, *st), std::string(STARS) +
                                       "\n"
                                       "                    ITERATION 1\n"
                                       "\n"
                                       "The maximum P mismatch is      0.0000\n"
                                       "The maximum Q mismatch is      0.0000\n"
                                       "\n");
  EXPECT_TRUE(st->run.gens_within_limits);
}

TEST(NewtonRaphsonSolve, LoadBusBesideTheSwingBusByHand) {
  // Load bus 2 (0.5 pu, 0.2 pu of vars) beside the swing bus at 1 pu through
  // X = 0.1. With V2 = V at angle t: P2 = 10 V sin t, Q2 = 10 V^2 - 10 V cos t,
  // and the blocks are H = 10 V cos t, N = J = P2, L = 20 V^2 - 10 V cos t.
  //   1: flat start, nothing flows: mismatches 0.5 and 0.2; H = L = 10,
  //      N = J = 0: t = -0.05, V = 0.98.
  //   2: P2 = 9.8 sin(-0.05) = -0.489796, Q2 = 9.604 - 9.8 cos 0.05 = -0.183753:
  //      mismatches 0.010204 and 0.016247; corrections to t = -0.0511318,
  //      V = 0.9782521.
  //   3: mismatches 0.000020 and 0.000036: converged, no correction.
  auto st = BuildNetwork(2, 1, {{2, 0.5, 0.2}}, {}, {{1, 2, 0, 0.1, 0}});
  EXPECT_EQ(ConsoleOf(Solve, *st), std::string(STARS) +
                                       "\n                    ITERATION 1\n\n"
                                       "The maximum P mismatch is      0.5000\n"
                                       "The maximum Q mismatch is      0.2000\n\n" +
                                       STARS +
                                       "\n                    ITERATION 2\n\n"
                                       "The maximum P mismatch is      0.0102\n"
                                       "The maximum Q mismatch is      0.0162\n\n" +
                                       STARS +
                                       "\n                    ITERATION 3\n\n"
                                       "The maximum P mismatch is      0.0000\n"
                                       "The maximum Q mismatch is      0.0000\n\n");
  EXPECT_NEAR(st->run.bus_v_polar[2].im, -0.0511318, 1e-7);
  EXPECT_NEAR(st->run.bus_v_polar[2].re, 0.9782521, 1e-7);
  EXPECT_NEAR(st->run.bus_v[2].re, 0.9782521 * std::cos(-0.0511318), 1e-7);
}

TEST(NewtonRaphsonSolve, ConvergedInjectionsAreThoseOfTheInjectionSum) {
  // After a converged run its injections belong to the final voltages, so
  // ComputeBusInjections gives them again: to rounding, since the two add
  // the products in different orders.
  for (Real q_max : {5.0, 0.20}) {
    auto st = FiveBusNetwork(q_max);
    ConsoleOf(Solve, *st);
    LoadFlowRun solved = st->run;
    ComputeBusInjections(st->net, st->run);
    for (int i = 1; i <= st->net.bus_count; ++i) {
      EXPECT_NEAR(solved.bus_i[i].re, st->run.bus_i[i].re, 1e-13) << "bus " << i;
      EXPECT_NEAR(solved.bus_i[i].im, st->run.bus_i[i].im, 1e-13) << "bus " << i;
      EXPECT_NEAR(solved.p_calc[i], st->run.p_calc[i], 1e-13) << "bus " << i;
      EXPECT_NEAR(solved.q_calc[i], st->run.q_calc[i], 1e-13) << "bus " << i;
    }
  }
}

TEST(NewtonRaphsonSolve, RunThatDoesNotConvergeMakesElevenIterations) {
  // 10 pu through X = 0.1 is more than the line can carry (at most 5 pu).
  auto st = BuildNetwork(2, 1, {{2, 10.0, 0}}, {}, {{1, 2, 0, 0.1, 0}});
  std::string screen = ConsoleOf(Solve, *st);
  EXPECT_EQ(CountOf(screen, STARS), 11);
  EXPECT_NE(screen.find("ITERATION 11\n"), std::string::npos);
  EXPECT_EQ(CountOf(screen, "stopped"), 0) << screen;
  const std::string end =
      "\n\n Newton-Raphson run reached its iteration limit without converging\n";
  ASSERT_GT(screen.size(), end.size());
  EXPECT_EQ(screen.substr(screen.size() - end.size()), end);
  auto converging = FiveBusNetwork(5.0);
  EXPECT_EQ(CountOf(ConsoleOf(Solve, *converging), "iteration limit"), 0);
}

TEST(NewtonRaphsonSolve, AStopNamesTheFirstBusWithAMismatchNotTheSwingBus) {
  // An admittance that is not finite between the swing bus and bus 2 spoils
  // the swing bus's injection first, but only bus 2 has a mismatch.
  auto st = BuildNetwork(2, 1, {{2, 0.5, 0.1}}, {}, {{1, 2, 0, 0.1, 0}});
  st->net.ybus[1][2] = st->net.ybus[2][1] = {NAN, NAN};
  std::string screen = ConsoleOf(Solve, *st);
  EXPECT_EQ(screen,
            " Newton-Raphson run stopped in iteration 1: the power mismatch is no longer finite "
            "at bus 2\n");
}

TEST(NewtonRaphsonSolve, SingularBlockStopsTheRunWithTheVoltagesUnchanged) {
  // Bus 3 touches nothing: its block is all zero.
  auto st = BuildNetwork(3, 1, {{2, 0.5, 0.1}, {3, 0.25, 0}}, {}, {{1, 2, 0, 0.1, 0}});
  std::string screen = ConsoleOf(Solve, *st);
  EXPECT_EQ(screen,
            std::string(STARS) +
                "\n                    ITERATION 1\n\n"
                "The maximum P mismatch is      0.5000\n"
                "The maximum Q mismatch is      0.1000\n\n"
                " Newton-Raphson run stopped in iteration 1: singular Jacobian block at bus 3\n");
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(st->run.bus_v[i].re, 1.0);
    EXPECT_EQ(st->run.bus_v[i].im, 0.0);
    EXPECT_EQ(st->run.bus_v_polar[i].re, 1.0);
  }
}

TEST(NewtonRaphsonSolve, ValuesThatAreNoLongerFiniteStopTheRun) {
  {
    // 1e300 pu of vars: the first correction takes the magnitude to about
    // -1e299; its square in the next pass is no longer finite.
    auto st = BuildNetwork(2, 1, {{2, 0, 1e300}}, {}, {{1, 2, 0, 0.1, 0}});
    std::string screen = ConsoleOf(Solve, *st);
    EXPECT_EQ(CountOf(screen, STARS), 1);
    EXPECT_NE(screen.find("\n\n Newton-Raphson run stopped in iteration 2: the power mismatch is "
                          "no longer finite at bus 2\n"),
              std::string::npos)
        << screen;
    EXPECT_NEAR(st->run.bus_v_polar[2].re / -1e299, 1.0, 1e-12);  // as iteration 1 left it
  }
  {
    // Through X = 1e10 the block is l = 1e-10: the correction itself overflows.
    auto st = BuildNetwork(2, 1, {{2, 0, 1e300}}, {}, {{1, 2, 0, 1e10, 0}});
    std::string screen = ConsoleOf(Solve, *st);
    EXPECT_NE(screen.find("\n\n Newton-Raphson run stopped in iteration 1: the voltage would no "
                          "longer be finite at bus 2\n"),
              std::string::npos)
        << screen;
    EXPECT_EQ(st->run.bus_v_polar[2].re, 1.0);
    EXPECT_EQ(st->run.bus_v[2].re, 1.0);
  }
}

TEST(NewtonRaphsonSolve, GeneratorNewlyHeldInAConvergedIterationForcesAnother) {
  // Generator 2 needs about 30 Mvar to hold 1.04744 pu; at a 20 Mvar limit
  // the iteration that meets the tolerance announces it, and the run goes on
  // with bus 2 as a load bus whose q_sched is the limit less the load.
  auto st = FiveBusNetwork(0.20);
  std::string screen = ConsoleOf(Solve, *st);
  std::size_t message = screen.find(" Gen 2 at max var limit\n");
  ASSERT_NE(message, std::string::npos);
  EXPECT_NE(screen.find(STARS, message), std::string::npos);  // a further block follows
  EXPECT_DOUBLE_EQ(st->run.q_sched[2], 0.20 - 0.10);
}

// Without a console: the outcome tells how the run ended, the sink what it
// passed through, in order.
TEST(NewtonRaphsonSolve, ReturnsHowItEndedAndTellsItsProgressToTheSink) {
  struct Case {
    const char* name;
    std::unique_ptr<GridflowState> st;
    LoadFlowEnd end;
    NewtonRaphsonStop stop;
    int stop_bus, iterations;
  } cases[] = {
      {"held at 20 Mvar", FiveBusNetwork(0.20), LoadFlowEnd::kConverged, NewtonRaphsonStop::kNone,
       0, 0},
      {"more than the line carries", BuildNetwork(2, 1, {{2, 10.0, 0}}, {}, {{1, 2, 0, 0.1, 0}}),
       LoadFlowEnd::kIterationLimit, NewtonRaphsonStop::kNone, 0, 11},
      {"bus 3 touches nothing",
       BuildNetwork(3, 1, {{2, 0.5, 0.1}, {3, 0.25, 0}}, {}, {{1, 2, 0, 0.1, 0}}),
       LoadFlowEnd::kStopped, NewtonRaphsonStop::kSingularBlock, 3, 1},
      {"the correction overflows", BuildNetwork(2, 1, {{2, 0, 1e300}}, {}, {{1, 2, 0, 1e10, 0}}),
       LoadFlowEnd::kStopped, NewtonRaphsonStop::kVoltageNotFinite, 2, 1},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingProgress progress;
    NewtonRaphsonOutcome outcome =
        NewtonRaphsonSolve(c.st->net, c.st->run, c.st->nr_work, progress);
    EXPECT_EQ(outcome.end, c.end);
    EXPECT_EQ(outcome.stop, c.stop);
    EXPECT_EQ(outcome.stop_bus, c.stop_bus);
    if (c.iterations != 0) {
      EXPECT_EQ(c.st->run.iteration, c.iterations);
    }
    int told = 0;
    for (const std::string& call : progress.calls) {
      if (call.starts_with("iteration ")) {
        EXPECT_TRUE(call.starts_with("iteration " + std::to_string(++told) + " ")) << call;
      }
    }
    EXPECT_EQ(told, c.st->run.iteration);
  }
  // The generator at its limit is told once, between two iterations.
  RecordingProgress progress;
  auto held = FiveBusNetwork(0.20);
  NewtonRaphsonSolve(held->net, held->run, held->nr_work, progress);
  auto gen = std::find(progress.calls.begin(), progress.calls.end(), "gen 2 max");
  ASSERT_NE(gen, progress.calls.end());
  EXPECT_EQ(std::count(progress.calls.begin(), progress.calls.end(), "gen 2 max"), 1);
  ASSERT_NE(gen + 1, progress.calls.end());
  EXPECT_TRUE((gen + 1)->starts_with("iteration ")) << *(gen + 1);
}

}  // namespace

}  // namespace gridflow
