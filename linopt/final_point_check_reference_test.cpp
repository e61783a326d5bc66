// Random problems of mixed scales (reference/mixed_scale_models.py), on
// which the method can report a point that is not the optimum: every such
// point, found by comparing with HiGHS (reference/highs_duals.py), must be
// named by the check of the final point.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "linopt/dual_simplex.h"
#include "linopt/final_point_check.h"
#include "linopt/problem_reader.h"
#include "linopt/simplex_run.h"

namespace linopt {

namespace {

constexpr int MODELS = 300;
constexpr Real AGREEMENT = 1e-6;  // relative, on the objective

bool HighsAvailable() {
  return std::system("/usr/bin/python3 -c 'import scipy.optimize' >/dev/null 2>&1") == 0;
}

// HiGHS's optimum of each file, absent for an infeasible one.
std::map<std::string, std::unique_ptr<Real>> HighsOptima(const std::string& folder) {
  const std::string reference = std::string(SOURCE_DIR) + "/reference/";
  const std::string command = "/usr/bin/python3 " + reference + "mixed_scale_models.py " + folder +
                              " " + std::to_string(MODELS) + " && /usr/bin/python3 " + reference +
                              "highs_duals.py " + folder + "/list >" + folder + "/highs";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::map<std::string, std::unique_ptr<Real>> optima;
  std::ifstream in(folder + "/highs");
  std::string path, outcome;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    Real objective = 0;
    words >> path >> outcome >> objective;
    optima[path] = outcome == "optimal" ? std::make_unique<Real>(objective) : nullptr;
  }
  return optima;
}

struct Solved {
  LpProblem problem;
  LpRun run;
};

TEST(CheckFinalPointReference, NamesEveryReportedPointThatIsNotHighsOptimum) {
  if (!HighsAvailable()) {
    GTEST_SKIP() << "python3-scipy is not installed (Debian package python3-scipy): "
                    "the comparison with HiGHS is skipped";
  }
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("linopt_mixed_" + std::to_string(getpid())))
          .string();
  std::filesystem::create_directories(folder);
  const auto optima = HighsOptima(folder);
  ASSERT_EQ(optima.size(), static_cast<std::size_t>(MODELS));
  int not_optimal = 0;
  for (const auto& [path, optimum] : optima) {
    SCOPED_TRACE(path);
    auto s = std::make_unique<Solved>();
    ASSERT_FALSE(ReadProblemFileCaptured(path, s->problem).failed);
    SetupStartingBasis(s->problem, s->run);
    std::ostringstream progress;
    if (RunSimplex(s->run, SimplexSettings{}, progress) != LpOutcome::kOptimal) continue;
    const Real objective = ObjectiveValue(s->run);
    const bool agrees = optimum && std::fabs(objective - *optimum) <=
                                       AGREEMENT * std::max<Real>(1, std::fabs(*optimum));
    if (agrees) continue;
    ++not_optimal;
    EXPECT_NE(CheckFinalPoint(s->problem, s->run).fault, FinalPointFault::kNone)
        << "reported " << objective << ", HiGHS "
        << (optimum ? std::to_string(*optimum) : "infeasible");
  }
  std::filesystem::remove_all(folder);
  // These problems show the fault: a few of them end on such a point.
  EXPECT_GE(not_optimal, 3);
}

}  // namespace

}  // namespace linopt
