#include "gridflow/solution_report.h"

#include <gtest/gtest.h>

#include <sstream>

#include "gridflow/newton_raphson.h"
#include "gridflow/test_networks.h"

namespace gridflow {

namespace {

std::string Report(GridflowState& st) {
  std::ostringstream out;
  ComputeGeneratorOutputs(st.net, st.run);
  PrintSolution(st.net, st.run, st.data_file.input_file_name, out);
  return out.str();
}

const std::string HEADING =
    "\n"
    "Load Flow Solution:\n"
    "\n"
    "file: test.dat\n"
    "\n"
    "first title\n"
    "second title\n"
    "\n"
    "From Volt.  Volt.   Mw      Mvar     Mw     Mvar   To    Mw      Mvar    Mva   \n"
    "Bus  Mag.   Angle   Load    Load     Gen.   Gen.   Bus   Flow    Flow    Flow  \n"
    "---- ------ ------ ------- ------- ------- ------- ---- ------- ------- -------\n";

const std::string TO = std::string(51, ' ');  // branch lines start under "To"

TEST(PrintSolution, BeforeAnySolutionRunByHand) {
  // Swing bus 1 at 1.05 pu; generator bus 3 at 1.02 pu; load bus 2 at 1 pu;
  // bus 4 touches nothing. Line 1-2: 1 / (0.1 + j0.2) = 2 - j4, charging
  // 0.01; line 3-2 lossless, 1 / j0.25 = -j4. p_calc and q_calc are still 0.
  //   end 1->2: Is = (-2 + j4)(0.05) = -0.1 + j0.2, I = j0.0105 - Is,
  //             S = 1.05 (0.1 + j0.1895) = 0.105 + j0.198975, |S| = 0.224980
  //   end 2->1: Is = 0.1 - j0.2, I = j0.01 - Is, S = -0.1 - j0.21, |S| = 0.232594
  //   end 2->3: Is = j4 (-0.02) = -j0.08, S = 1 conj(j0.08) = -j0.08
  //   end 3->2: Is = j0.08, S = 1.02 conj(-j0.08) = j0.0816
  //   losses: 0.1 x 0.05 and 0.2 x 0.05 + 0.25 x 0.0064; charging
  //   0.01 (1.05^2 + 1) = 0.021025
  auto st = BuildNetwork(4, 1, {{1, 0.1, 0.02}, {2, 0.5, 0.2}, {3, 0.1, 0.05}, {4, 0.05, 0.01}},
                         {{1, 0.0, 1.05, 1, -1}, {3, 0.3, 1.02, 1, -1}},
                         {{1, 2, 0.1, 0.2, 0.01}, {3, 2, 0.0, 0.25, 0.0}});
  EXPECT_EQ(Report(*st), HEADING +
                             "\n"
                             "   1 1.0500  0.000   10.00    2.00   10.00    2.00 \n" +
                             TO +
                             "   2   10.50   19.90   22.50\n"
                             "\n"
                             "   2 1.0000  0.000   50.00   20.00 \n" +
                             TO + "   1  -10.00  -21.00   23.26\n" + TO +
                             "   3    0.00   -8.00    8.00\n"
                             "\n"
                             "   3 1.0200  0.000   10.00    5.00   30.00    5.00 \n" +
                             TO +
                             "   2    0.00    8.16    8.16\n"
                             "\n"
                             "\n"
                             "  Mw gen                 =   40.00\n"
                             "  Mvar gen               =    7.00\n"
                             "  Mw load                =   75.00\n"
                             "  Mvar load              =   28.00\n"
                             "  Total I2R Mw losses    =    0.50\n"
                             "  Total I2X Mvar losses  =    1.16\n"
                             "  Total charging Mvar    =    2.10\n");
  // The swing generator's MW and every generator's Mvar are stored.
  EXPECT_DOUBLE_EQ(st->net.gen_p[1], 0.1);
  EXPECT_DOUBLE_EQ(st->run.gen_q[1], 0.02);
  EXPECT_DOUBLE_EQ(st->net.gen_p[2], 0.3);
  EXPECT_DOUBLE_EQ(st->run.gen_q[2], 0.05);
}

TEST(PrintSolution, ParallelBranchesEachShowTheSeriesFlowOfBoth) {
  // Two lines 1-2 of 1 / (0.1 + j0.2) = 2 - j4 each: ybus[1,2] = -4 + j8.
  // Each line at bus 1: Is = (-4 + j8)(0.05) = -0.2 + j0.4, S = 1.05 conj(I)
  // with I = j0.0105 - Is: 0.21 + j0.408975. The series losses of the pair,
  // 0.05 x 0.2 and 0.1 x 0.2, are counted once for each line.
  auto st = BuildNetwork(2, 1, {}, {{1, 0.0, 1.05, 1, -1}},
                         {{1, 2, 0.1, 0.2, 0.01}, {1, 2, 0.1, 0.2, 0.01}});
  std::string report = Report(*st);
  EXPECT_EQ(CountOf(report, TO + "   2   21.00   40.90   45.97\n"), 2) << report;
  EXPECT_NE(report.find("  Total I2R Mw losses    =    2.00\n"
                        "  Total I2X Mvar losses  =    4.00\n"
                        "  Total charging Mvar    =    4.21\n"),
            std::string::npos)
      << report;
}

TEST(PrintSolution, GeneratorTypeBusWithoutAGeneratorLeavesTheColumnsEmpty) {
  auto st = BuildNetwork(2, 2, {{1, 0.1, 0.02}}, {}, {{1, 2, 0.1, 0.2, 0.0}});
  st->run.bus_type[1] = BUS_GENERATOR;
  std::string report = Report(*st);
  EXPECT_NE(report.find("\n   1 1.0000  0.000   10.00    2.00 \n"), std::string::npos) << report;
  EXPECT_NE(report.find("\n   2 1.0000  0.000    0.00    0.00 \n"), std::string::npos) << report;
  EXPECT_NE(report.find("  Mw gen                 =    0.00\n"), std::string::npos);
}

TEST(PrintSolution, NoBranchesGiveTheHeadingAndTheTotals) {
  auto st = BuildNetwork(1, 1, {{1, 0.5, 0.25}}, {{1, 0.0, 1.0, 1, -1}}, {});
  EXPECT_EQ(Report(*st), HEADING +
                             "\n\n"
                             "  Mw gen                 =   50.00\n"
                             "  Mvar gen               =   25.00\n"
                             "  Mw load                =   50.00\n"
                             "  Mvar load              =   25.00\n"
                             "  Total I2R Mw losses    =    0.00\n"
                             "  Total I2X Mvar losses  =    0.00\n"
                             "  Total charging Mvar    =    0.00\n");
}

TEST(PrintSolution, FiveBusTotalsMatchThePublishedSolution) {
  // Published: swing 129.59 MW and -7.42 Mvar, generator 2 40 MW and 30 Mvar.
  // Losses are generation less load; charging is the sum over branch ends of
  // c |V|^2 at the published voltages, 0.31182 pu; the series var losses
  // balance the rest: 31.18 + 22.58 - 40.00 = 13.76.
  auto st = FiveBusNetwork(5.0);
  SilentProgress progress;
  ASSERT_EQ(NewtonRaphsonSolve(st->net, st->run, st->nr_work, progress).end,
            LoadFlowEnd::kConverged);
  std::string report = Report(*st);
  struct Total {
    const char* label;
    Real value, tolerance;
  } totals[] = {
      {"  Mw gen                 = ", 169.59, 0.5}, {"  Mvar gen               = ", 22.58, 0.5},
      {"  Mw load                = ", 165.00, 0.0}, {"  Mvar load              = ", 40.00, 0.0},
      {"  Total I2R Mw losses    = ", 4.59, 0.05},  {"  Total I2X Mvar losses  = ", 13.76, 0.5},
      {"  Total charging Mvar    = ", 31.18, 0.02},
  };
  for (const Total& total : totals) {
    std::size_t at = report.find(std::string("\n") + total.label);
    ASSERT_NE(at, std::string::npos) << total.label;
    std::string field = report.substr(at + 28, 8);
    EXPECT_EQ(field.size(), 8u);
    EXPECT_EQ(field.back(), '\n');
    EXPECT_NEAR(std::stod(field), total.value, total.tolerance + 0.005) << total.label;
  }
  EXPECT_EQ(report.substr(report.rfind("  Total charging")).back(), '\n');
  EXPECT_EQ(report.size(), report.rfind("  Total charging Mvar    = ") + 27 + 7 + 1);
}

}  // namespace

}  // namespace gridflow
