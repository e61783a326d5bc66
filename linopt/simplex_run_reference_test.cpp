/*
 * Solves the problems named in a table of known results, from data file through starting basis to
 * a simplex run with default settings, and compares the outcome and, where there is an optimum,
 * the objective.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "linopt/dual_simplex.h"
#include "linopt/problem_reader.h"
#include "linopt/simplex_run.h"

namespace linopt {

namespace {

// reference/optima.txt holds the optima of the reference problems as found by
// an independent solver (reference/generate_optima.py regenerates them).
TEST(SimplexRunReference, SameObjectiveOrInfeasible) {
  const std::string folder = std::string(SOURCE_DIR) + "/reference/";
  std::ifstream table(folder + "optima.txt");
  ASSERT_TRUE(table) << "no reference table in " << folder;
  std::string line;
  bool any = false;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string name, outcome;
    fields >> name >> outcome;
    // A blank line leaves `name` empty and does not count as an entry.
    if (name.empty()) continue;
    any = true;
    SCOPED_TRACE(name);

    LpProblem problem;
    LpRun lp;
    const CapturedRead read = ReadProblemFileCaptured(folder + name, problem);
    ASSERT_FALSE(read.failed) << read.console;
    SetupStartingBasis(problem, lp);
    std::ostringstream progress;
    const LpOutcome run_outcome = RunSimplex(lp, SimplexSettings{}, progress);

    if (outcome == "infeasible") {
      EXPECT_EQ(run_outcome, LpOutcome::kInfeasible) << "iterations " << lp.iteration;
      continue;
    }
    ASSERT_EQ(outcome, "optimal");
    Real expected = 0;
    fields >> expected;
    ASSERT_NE(run_outcome, LpOutcome::kInfeasible) << "reported infeasible after " << lp.iteration;
    // Not fatal: a run stopped by the iteration limit still has its objective compared below.
    EXPECT_EQ(run_outcome, LpOutcome::kOptimal)
        << "stopped outside the bounds after " << lp.iteration;
    const Real value = ObjectiveValue(lp);
    // The tolerance is relative above 1 and absolute below it: an expected 1000 allows 0.001
    // either way, an expected 0 allows 1e-6.
    EXPECT_LE(std::fabs(value - expected), 1e-6 * std::max<Real>(1, std::fabs(expected)))
        << "objective " << value << " expected " << expected;
  }
  // Fails on a table without entries, which would otherwise pass with nothing compared.
  EXPECT_TRUE(any);
}

}  // namespace

}  // namespace linopt
