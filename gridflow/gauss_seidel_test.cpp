#include "gridflow/gauss_seidel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "gridflow/test_networks.h"

namespace gridflow {

namespace {

void Solve(GridflowState& st, common::Console& console) { RunGaussSeidel(st, console); }

TEST(GaussSeidelSolve, ReachesThePublishedFiveBusSolution) {
  for (const FiveBusSolution& want : FIVE_BUS) {
    auto st = FiveBusNetwork(want.q_max);
    std::string screen = ConsoleOf(Solve, *st);
    // A sweep that changes no voltage by 0.0001 pu still leaves the swing
    // output some 0.5 MW short of the published figure.
    ExpectFiveBusSolution(*st, screen, want, 1.0);
    // The sweeps leave the reactive injection that holds the magnitude:
    // the published 30 Mvar less the 10 Mvar load.
    if (want.q_max > 1) {
      EXPECT_NEAR(st->run.q_sched[2], 0.20, 0.005);
    }
  }
}

const char* STARS = "**************************************************************\n";

TEST(GaussSeidelSolve, LimitsAreCheckedOnceTheLargestChangeIsBelowAThousandth) {
  auto st = FiveBusNetwork(0.20);
  ExpectFirstLimitMessageAfterFirstBlockBelow(ConsoleOf(Solve, *st), 0.001);
}

TEST(GaussSeidelSolve, OnlyTheSwingBusStopsAfterOneSweepAtBusZero) {
  auto st = BuildNetwork(1, 1, {{1, 0.2, 0.1}}, {{1, 0.0, 1.05, 1, -1}}, {});
  EXPECT_EQ(ConsoleOf(Solve, *st), std::string(STARS) +
                                       "\n"
                                       "                    ITERATION 1\n"
                                       "\n"
                                       "Maximum change in the voltage is   0.00000 at bus 0\n"
                                       "\n");
  EXPECT_TRUE(st->run.gens_within_limits);
  EXPECT_EQ(st->run.bus_v[1].re, 1.05);
}

TEST(GaussSeidelSolve, EqualLargestChangesReportTheLowerBus) {
  // Buses 2 and 3 hang alike from the swing bus (lossless, X = 0.1), each
  // with a 0.5 pu load: the first sweep takes each from 1 to 1 - j0.05.
  auto st =
      BuildNetwork(3, 1, {{2, 0.5, 0}, {3, 0.5, 0}}, {}, {{1, 2, 0, 0.1, 0}, {1, 3, 0, 0.1, 0}});
  std::string first_block = std::string(STARS) +
                            "\n                    ITERATION 1\n\n"
                            "Maximum change in the voltage is   0.05000 at bus 2\n\n";
  EXPECT_EQ(ConsoleOf(Solve, *st).substr(0, first_block.size()), first_block);
}

TEST(GaussSeidelSolve, RunThatNeverSettlesMakesSeventySixSweeps) {
  // 10 pu through X = 0.1 is more than the line can carry (at most 5 pu).
  auto st = BuildNetwork(2, 1, {{2, 10.0, 0}}, {}, {{1, 2, 0, 0.1, 0}});
  std::string screen = ConsoleOf(Solve, *st);
  EXPECT_EQ(CountOf(screen, STARS), 76);
  EXPECT_NE(screen.find("ITERATION 76\n"), std::string::npos);
  EXPECT_EQ(st->run.iteration, 76);
  EXPECT_EQ(CountOf(screen, "stopped"), 0) << screen.substr(screen.size() - 300);
  const std::string end = "\n\n Gauss-Seidel run reached its iteration limit without converging\n";
  ASSERT_GT(screen.size(), end.size());
  EXPECT_EQ(screen.substr(screen.size() - end.size()), end);
}

TEST(GaussSeidelSolve, AConvergedRunSaysNothingOfItsLimit) {
  auto st = FiveBusNetwork(5.0);
  EXPECT_EQ(CountOf(ConsoleOf(Solve, *st), "iteration limit"), 0);
}

TEST(GaussSeidelSolve, ADivergingRunStopsBeforeItKeepsAValueThatIsNotFinite) {
  // No loads, but 6 pu of charging at bus 3 behind two 0.1 pu reactances:
  // the sweeps diverge until bus 2's power, with voltages near 1E153, is no
  // longer finite; the run stops there and keeps the sweep before.
  auto st = BuildNetwork(3, 1, {}, {}, {{1, 2, 0, 0.1, 0}, {2, 3, 0, 0.1, 6}});
  std::string screen;
  for (int run = 1; run <= 9; ++run) screen += ConsoleOf(Solve, *st);
  EXPECT_EQ(CountOf(screen, " Gauss-Seidel run stopped in iteration "), 1) << screen.size();
  EXPECT_NE(screen.find(": bus 2 gets a power injection that is no longer finite\n"),
            std::string::npos);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(std::isfinite(st->run.bus_v_polar[i].re)) << i;
    EXPECT_TRUE(std::isfinite(st->run.bus_v_polar[i].im)) << i;
    EXPECT_TRUE(std::isfinite(st->run.p_calc[i])) << i;
    EXPECT_TRUE(std::isfinite(st->run.q_calc[i])) << i;
  }
}

// A sweep that cannot be completed leaves the voltages of the last complete
// sweep (bus 2 is updated before bus 3 stops the sweep) and says why.
TEST(GaussSeidelSolve, StopsInsideASweepUndoTheSweep) {
  struct Case {
    const char* name;
    std::unique_ptr<GridflowState> st;
    std::string line;
  } cases[] = {
      {"bus 3 has no branch",
       BuildNetwork(3, 1, {{2, 0.5, 0}, {3, 0.1, 0}}, {}, {{1, 2, 0, 0.1, 0}}),
       " Gauss-Seidel run stopped in iteration 1: bus 3 has no connection to another bus\n"},
      {"bus 3 scheduled at 0 pu",
       BuildNetwork(3, 1, {{2, 0.5, 0}}, {{3, 0.1, 0.0, 1, -1}},
                    {{1, 2, 0, 0.1, 0}, {2, 3, 0, 0.1, 0}}),
       " Gauss-Seidel run stopped in iteration 1: bus 3 has a voltage of zero\n"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridflowState& st = *c.st;
    st.run.q_sched[2] = 0.125;
    EXPECT_EQ(ConsoleOf(Solve, st), c.line);
    EXPECT_EQ(st.run.bus_v[2].re, 1.0);
    EXPECT_EQ(st.run.bus_v[2].im, 0.0);
    EXPECT_EQ(st.run.bus_v_polar[2].re, 1.0);
    EXPECT_EQ(st.run.q_sched[2], 0.125);
  }
}

// Without a console: the outcome tells how the run ended, the sink each
// sweep in order.
TEST(GaussSeidelSolve, ReturnsHowItEndedAndTellsItsSweepsToTheSink) {
  struct Case {
    const char* name;
    std::unique_ptr<GridflowState> st;
    LoadFlowEnd end;
    GaussSeidelStop stop;
    int stop_bus, sweeps_told;
  } cases[] = {
      {"five buses", FiveBusNetwork(5.0), LoadFlowEnd::kConverged, GaussSeidelStop::kNone, 0, -1},
      {"more than the line carries", BuildNetwork(2, 1, {{2, 10.0, 0}}, {}, {{1, 2, 0, 0.1, 0}}),
       LoadFlowEnd::kIterationLimit, GaussSeidelStop::kNone, 0, 76},
      {"bus 3 has no branch",
       BuildNetwork(3, 1, {{2, 0.5, 0}, {3, 0.1, 0}}, {}, {{1, 2, 0, 0.1, 0}}),
       LoadFlowEnd::kStopped, GaussSeidelStop::kNoConnection, 3, 0},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingProgress progress;
    GaussSeidelOutcome outcome = GaussSeidelSolve(c.st->net, c.st->run, progress);
    EXPECT_EQ(outcome.end, c.end);
    EXPECT_EQ(outcome.stop, c.stop);
    EXPECT_EQ(outcome.stop_bus, c.stop_bus);
    int told = 0;
    for (const std::string& call : progress.calls) {
      EXPECT_TRUE(call.starts_with("sweep " + std::to_string(++told) + " ")) << call;
    }
    // A stopped sweep is not told; every complete one is.
    int complete = c.st->run.iteration - (c.end == LoadFlowEnd::kStopped ? 1 : 0);
    EXPECT_EQ(told, complete);
    if (c.sweeps_told >= 0) {
      EXPECT_EQ(told, c.sweeps_told);
    }
  }
}

TEST(GaussSeidelSolve, UpdateThatIsNoLongerFiniteStopsTheRun) {
  // A 1e150 pu load beside the swing bus (lossless, X = 0.1):
  //   sweep 1: V2 = (-1e150 - j10) / (-j10) = 1 - j1e149, a change of 1e149;
  //   sweep 2: s / V2 = -1e-148 - j10, so t - sum = -1e-148 and
  //            V2 = -1e-148 / -j10 = -j1e-149;
  //   sweep 3: s / V2 = -j1e299: the new estimate, about -1e298, is
  //            finite, but the square of its change is not.
  auto st = BuildNetwork(2, 1, {{2, 1e150, 0}}, {}, {{1, 2, 0, 0.1, 0}});
  std::string screen = ConsoleOf(Solve, *st);
  EXPECT_EQ(CountOf(screen, STARS), 2);
  EXPECT_NE(screen.find("\n\n Gauss-Seidel run stopped in iteration 3: bus 2 gets a voltage "
                        "update that is no longer finite\n"),
            std::string::npos)
      << screen;
  EXPECT_NEAR(st->run.bus_v[2].re, 0.0, 1e-12);  // as sweep 2 left it (up to rounding)
  EXPECT_NEAR(st->run.bus_v[2].im / -1e-149, 1.0, 1e-12);
}

TEST(GaussSeidelBusStep, EstimateWithNegativeRealPartIsFoldedAndRebuiltOnTheRightHalf) {
  // Voltage-holding bus 2 at 1 + j0 with q_sched -30 and p_sched 0.5 beside
  // the swing bus (lossless, X = 0.1): the estimate is
  //   (0.5 + j30 - j10) / (-j10) = -2 + j0.05,
  // stored at the principal angle arctan(0.05 / -2) = arctan(-0.025) and the
  // held magnitude 1, so the rebuilt voltage lies right of the imaginary axis.
  auto st =
      BuildNetwork(2, 1, {}, {{1, 0, 1.0, 9, -9}, {2, 0.5, 1.0, 99, -99}}, {{1, 2, 0, 0.1, 0}});
  st->run.q_sched[2] = -30;
  GaussSeidelSweepChange sweep;
  ASSERT_EQ(GaussSeidelBusStep(st->net, st->run, 2, sweep), GaussSeidelStop::kNone);
  Real angle = std::atan(-0.025);
  EXPECT_EQ(st->run.bus_v_polar[2].re, 1.0);
  EXPECT_NEAR(st->run.bus_v_polar[2].im, angle, 1e-15);
  EXPECT_NEAR(st->run.bus_v[2].re, std::cos(angle), 1e-15);
  EXPECT_NEAR(st->run.bus_v[2].im, std::sin(angle), 1e-15);
  EXPECT_NEAR(sweep.max_change, 2 * std::sin(0.5 * std::fabs(angle)), 1e-12);  // chord from 1 + j0
  EXPECT_EQ(sweep.max_change_bus, 2);
  // The power that holds it: with V = cos a + j sin a the bus current is
  // -j10 V + j10, and Im(conj(I) V) = 10 (1 - cos a).
  EXPECT_NEAR(st->run.q_sched[2], 10 * (1 - std::cos(angle)), 1e-12);
}

TEST(GaussSeidelBusStep, AnEstimateWhoseMagnitudeOverflowsIsNotTaken) {
  // Both voltages at 1E154 + j1E154 and no load: the estimate is the same
  // voltage again, a change of about 0, but its magnitude sqrt(2E308) is
  // beyond the largest Real.
  auto st = BuildNetwork(2, 1, {}, {}, {{1, 2, 0, 0.1, 0}});
  st->run.bus_v[1] = st->run.bus_v[2] = {1e154, 1e154};
  st->run.bus_v_polar[2] = {1.0, 0.0};
  GaussSeidelSweepChange sweep;
  EXPECT_EQ(GaussSeidelBusStep(st->net, st->run, 2, sweep), GaussSeidelStop::kNotFinite);
  EXPECT_EQ(st->run.bus_v_polar[2].re, 1.0);  // nothing taken
  EXPECT_EQ(st->run.bus_v[2].re, 1e154);
}

}  // namespace

}  // namespace gridflow
