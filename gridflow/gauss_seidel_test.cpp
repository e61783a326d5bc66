#include "gridflow/gauss_seidel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "gridflow/test_networks.h"

namespace gridflow {

namespace {

void Solve(Network& net, common::Console& console) { GaussSeidelSolve(net, console); }

TEST(GaussSeidelSolve, ReachesThePublishedFiveBusSolution) {
  for (const FiveBusSolution& want : FIVE_BUS) {
    auto net = FiveBusNetwork(want.q_max);
    std::string screen = ConsoleOf(Solve, *net);
    // A sweep that changes no voltage by 0.0001 pu still leaves the swing
    // output some 0.5 MW short of the published figure.
    ExpectFiveBusSolution(*net, screen, want, 1.0);
    // The sweeps leave the reactive injection that holds the magnitude:
    // the published 30 Mvar less the 10 Mvar load.
    if (want.q_max > 1) {
      EXPECT_NEAR(net->q_sched[2], 0.20, 0.005);
    }
  }
}

const char* STARS = "**************************************************************\n";

TEST(GaussSeidelSolve, LimitsAreCheckedOnceTheLargestChangeIsBelowAThousandth) {
  auto net = FiveBusNetwork(0.20);
  ExpectFirstLimitMessageAfterFirstBlockBelow(ConsoleOf(Solve, *net), 0.001);
}

TEST(GaussSeidelSolve, OnlyTheSwingBusStopsAfterOneSweepAtBusZero) {
  auto net = BuildNetwork(1, 1, {{1, 0.2, 0.1}}, {{1, 0.0, 1.05, 1, -1}}, {});
  EXPECT_EQ(ConsoleOf(Solve, *net), std::string(STARS) +
                                        "\n"
                                        "                    ITERATION 1\n"
                                        "\n"
                                        "Maximum change in the voltage is   0.00000 at bus 0\n"
                                        "\n");
  EXPECT_TRUE(net->gens_within_limits);
  EXPECT_EQ(net->bus_v[1].re, 1.05);
}

TEST(GaussSeidelSolve, EqualLargestChangesReportTheLowerBus) {
  // Buses 2 and 3 hang alike from the swing bus (lossless, X = 0.1), each
  // with a 0.5 pu load: the first sweep takes each from 1 to 1 - j0.05.
  auto net =
      BuildNetwork(3, 1, {{2, 0.5, 0}, {3, 0.5, 0}}, {}, {{1, 2, 0, 0.1, 0}, {1, 3, 0, 0.1, 0}});
  std::string first_block = std::string(STARS) +
                            "\n                    ITERATION 1\n\n"
                            "Maximum change in the voltage is   0.05000 at bus 2\n\n";
  EXPECT_EQ(ConsoleOf(Solve, *net).substr(0, first_block.size()), first_block);
}

TEST(GaussSeidelSolve, RunThatNeverSettlesMakesSeventySixSweeps) {
  // 10 pu through X = 0.1 is more than the line can carry (at most 5 pu).
  auto net = BuildNetwork(2, 1, {{2, 10.0, 0}}, {}, {{1, 2, 0, 0.1, 0}});
  std::string screen = ConsoleOf(Solve, *net);
  EXPECT_EQ(CountOf(screen, STARS), 76);
  EXPECT_NE(screen.find("ITERATION 76\n"), std::string::npos);
  EXPECT_EQ(net->iteration, 76);
  EXPECT_EQ(CountOf(screen, "stopped"), 0) << screen.substr(screen.size() - 300);
  const std::string end = "\n\n Gauss-Seidel run reached its iteration limit without converging\n";
  ASSERT_GT(screen.size(), end.size());
  EXPECT_EQ(screen.substr(screen.size() - end.size()), end);
}

TEST(GaussSeidelSolve, AConvergedRunSaysNothingOfItsLimit) {
  auto net = FiveBusNetwork(5.0);
  EXPECT_EQ(CountOf(ConsoleOf(Solve, *net), "iteration limit"), 0);
}

TEST(GaussSeidelSolve, ADivergingRunStopsBeforeItKeepsAValueThatIsNotFinite) {
  // No loads, but 6 pu of charging at bus 3 behind two 0.1 pu reactances:
  // the sweeps diverge until bus 2's power, with voltages near 1E153, is no
  // longer finite; the run stops there and keeps the sweep before.
  auto net = BuildNetwork(3, 1, {}, {}, {{1, 2, 0, 0.1, 0}, {2, 3, 0, 0.1, 6}});
  std::string screen;
  for (int run = 1; run <= 9; ++run) screen += ConsoleOf(Solve, *net);
  EXPECT_EQ(CountOf(screen, " Gauss-Seidel run stopped in iteration "), 1) << screen.size();
  EXPECT_NE(screen.find(": bus 2 gets a power injection that is no longer finite\n"),
            std::string::npos);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(std::isfinite(net->bus_v_polar[i].re)) << i;
    EXPECT_TRUE(std::isfinite(net->bus_v_polar[i].im)) << i;
    EXPECT_TRUE(std::isfinite(net->p_calc[i])) << i;
    EXPECT_TRUE(std::isfinite(net->q_calc[i])) << i;
  }
}

// A sweep that cannot be completed leaves the voltages of the last complete
// sweep (bus 2 is updated before bus 3 stops the sweep) and says why.
TEST(GaussSeidelSolve, StopsInsideASweepUndoTheSweep) {
  struct Case {
    const char* name;
    std::unique_ptr<Network> net;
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
    Network& net = *c.net;
    net.q_sched[2] = 0.125;
    EXPECT_EQ(ConsoleOf(Solve, net), c.line);
    EXPECT_EQ(net.bus_v[2].re, 1.0);
    EXPECT_EQ(net.bus_v[2].im, 0.0);
    EXPECT_EQ(net.bus_v_polar[2].re, 1.0);
    EXPECT_EQ(net.q_sched[2], 0.125);
  }
}

TEST(GaussSeidelSolve, UpdateThatIsNoLongerFiniteStopsTheRun) {
  // A 1e150 pu load beside the swing bus (lossless, X = 0.1):
  //   sweep 1: V2 = (-1e150 - j10) / (-j10) = 1 - j1e149, a change of 1e149;
  //   sweep 2: s / V2 = -1e-148 - j10, so t - sum = -1e-148 and
  //            V2 = -1e-148 / -j10 = -j1e-149;
  //   sweep 3: s / V2 = -j1e299: the new estimate, about -1e298, is
  //            finite, but the square of its change is not.
  auto net = BuildNetwork(2, 1, {{2, 1e150, 0}}, {}, {{1, 2, 0, 0.1, 0}});
  std::string screen = ConsoleOf(Solve, *net);
  EXPECT_EQ(CountOf(screen, STARS), 2);
  EXPECT_NE(screen.find("\n\n Gauss-Seidel run stopped in iteration 3: bus 2 gets a voltage "
                        "update that is no longer finite\n"),
            std::string::npos)
      << screen;
  EXPECT_NEAR(net->bus_v[2].re, 0.0, 1e-12);  // as sweep 2 left it (up to rounding)
  EXPECT_NEAR(net->bus_v[2].im / -1e-149, 1.0, 1e-12);
}

TEST(GaussSeidelBusStep, EstimateWithNegativeRealPartIsFoldedAndRebuiltOnTheRightHalf) {
  // Voltage-holding bus 2 at 1 + j0 with q_sched -30 and p_sched 0.5 beside
  // the swing bus (lossless, X = 0.1): the estimate is
  //   (0.5 + j30 - j10) / (-j10) = -2 + j0.05,
  // stored at the principal angle arctan(0.05 / -2) = arctan(-0.025) and the
  // held magnitude 1, so the rebuilt voltage lies right of the imaginary axis.
  auto net =
      BuildNetwork(2, 1, {}, {{1, 0, 1.0, 9, -9}, {2, 0.5, 1.0, 99, -99}}, {{1, 2, 0, 0.1, 0}});
  net->q_sched[2] = -30;
  GaussSeidelRun run;
  ASSERT_EQ(GaussSeidelBusStep(*net, 2, run), GaussSeidelStop::kNone);
  Real angle = std::atan(-0.025);
  EXPECT_EQ(net->bus_v_polar[2].re, 1.0);
  EXPECT_NEAR(net->bus_v_polar[2].im, angle, 1e-15);
  EXPECT_NEAR(net->bus_v[2].re, std::cos(angle), 1e-15);
  EXPECT_NEAR(net->bus_v[2].im, std::sin(angle), 1e-15);
  EXPECT_NEAR(run.max_change, 2 * std::sin(0.5 * std::fabs(angle)), 1e-12);  // chord from 1 + j0
  EXPECT_EQ(run.max_change_bus, 2);
  // The power that holds it: with V = cos a + j sin a the bus current is
  // -j10 V + j10, and Im(conj(I) V) = 10 (1 - cos a).
  EXPECT_NEAR(net->q_sched[2], 10 * (1 - std::cos(angle)), 1e-12);
}

TEST(GaussSeidelBusStep, AnEstimateWhoseMagnitudeOverflowsIsNotTaken) {
  // Both voltages at 1E154 + j1E154 and no load: the estimate is the same
  // voltage again, a change of about 0, but its magnitude sqrt(2E308) is
  // beyond the largest Real.
  auto net = BuildNetwork(2, 1, {}, {}, {{1, 2, 0, 0.1, 0}});
  net->bus_v[1] = net->bus_v[2] = {1e154, 1e154};
  net->bus_v_polar[2] = {1.0, 0.0};
  GaussSeidelRun run;
  EXPECT_EQ(GaussSeidelBusStep(*net, 2, run), GaussSeidelStop::kNotFinite);
  EXPECT_EQ(net->bus_v_polar[2].re, 1.0);  // nothing taken
  EXPECT_EQ(net->bus_v[2].re, 1e154);
}

}  // namespace

}  // namespace gridflow
