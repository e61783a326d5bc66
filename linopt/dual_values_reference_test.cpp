// The shadow prices and reduced costs of many problems: they must certify
// the optimum on their own (signs, complementary slackness, the cost as
// prices times b plus reduced costs times bounds), and equal those of an
// independent solver, HiGHS through SciPy, where the optimum is not
// degenerate.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "linopt/dual_simplex.h"
#include "linopt/dual_values.h"
#include "linopt/problem_reader.h"
#include "linopt/simplex_run.h"

namespace linopt {

namespace {

constexpr int RANDOM_PROBLEMS = 200;
constexpr int FULL_SIZE_PROBLEMS = 60;  // 20 x 30, for the iteration limit
constexpr int ENOUGH_ITERATIONS = 1000;
constexpr Real TOLERANCE = 1e-6;

// splitmix64: the same problems on every machine and standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  int Between(int low, int high) {
    return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
  }

 private:
  std::uint64_t state_;
};

// A number held in tenths, as the data file writes it.
std::string Tenths(long long tenths) {
  const long long magnitude = tenths < 0 ? -tenths : tenths;
  return std::string(tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." +
         std::to_string(magnitude % 10);
}

// A bounded problem of n variables and m rows of mixed types, built around a
// point within the bounds so that it is feasible: integer costs,
// coefficients and bounds (some variables fixed), right-hand sides that the
// point meets with a slack of 0 to 6, all exact in the file.
std::string RandomProblem(Random& random, int n, int m, const std::string& title) {
  std::vector<int> low(n), high(n);
  std::vector<long long> point(n);  // tenths
  std::ostringstream text;
  text << title << "\nrandom bounded problem\n" << n << ' ' << m << '\n';
  for (int j = 0; j < n; ++j) text << random.Between(-9, 9) << (j + 1 < n ? " " : "\n");
  text << random.Between(-20, 20) << '\n';
  for (int j = 0; j < n; ++j) {
    low[j] = random.Between(-5, 2);
    high[j] = low[j] + random.Between(0, 10);
    point[j] = 10LL * low[j] + static_cast<long long>(high[j] - low[j]) * random.Between(0, 10);
  }
  for (int i = 0; i < m; ++i) {
    std::vector<int> a(n, 0);
    for (int j = 0; j < n; ++j) {
      if (random.Between(1, 10) <= 6) a[j] = random.Between(-5, 5);
    }
    if (std::all_of(a.begin(), a.end(), [](int v) { return v == 0; })) {
      a[random.Between(0, n - 1)] = random.Between(1, 3);
    }
    long long activity = 0;
    for (int j = 0; j < n; ++j) activity += a[j] * point[j];
    const char kind = "<=>"[random.Between(0, 2)];
    const long long slack = 10LL * random.Between(0, 6);
    const long long b = kind == '<' ? activity + slack : kind == '>' ? activity - slack : activity;
    for (int j = 0; j < n; ++j) text << a[j] << ' ';
    text << kind << ' ' << Tenths(b) << '\n';
  }
  for (int j = 0; j < n; ++j) {
    text << j + 1 << ' ' << low[j] << ' ' << high[j] << " x" << j + 1 << '\n';
  }
  return text.str();
}

// One problem, its run with enough iterations and its duals.
struct Solved {
  std::string path;
  bool full_size = false;
  LpProblem problem;
  LpRun run;
  LpOutcome outcome = LpOutcome::kInfeasible;
  LpOutcome outcome_at_40 = LpOutcome::kInfeasible;
  DualValues duals;
};

std::string ProblemFolder() {
  return (std::filesystem::temp_directory_path() / ("linopt_duals_" + std::to_string(getpid())))
      .string();
}

void Solve(Solved& s) {
  const CapturedRead read = ReadProblemFileCaptured(s.path, s.problem);
  ASSERT_FALSE(read.failed) << s.path << ": " << read.console;
  std::ostringstream progress;
  SetupStartingBasis(s.problem, s.run);
  s.outcome_at_40 = RunSimplex(s.run, SimplexSettings{}, progress);
  SetupStartingBasis(s.problem, s.run);
  s.outcome = RunSimplex(s.run, SimplexSettings{false, ENOUGH_ITERATIONS}, progress);
  s.duals = ComputeDuals(s.run);
}

// The test problems of reference/ and the random ones, solved once.
const std::vector<std::unique_ptr<Solved>>& Problems() {
  static const std::vector<std::unique_ptr<Solved>> problems = [] {
    std::vector<std::unique_ptr<Solved>> all;
    const std::string reference = std::string(SOURCE_DIR) + "/reference/";
    for (int k = 1;; ++k) {
      std::string name = (k < 10 ? "lp0" : "lp") + std::to_string(k) + ".dat";
      if (!std::filesystem::exists(reference + name)) break;
      all.push_back(std::make_unique<Solved>());
      all.back()->path = reference + name;
    }
    const std::string folder = ProblemFolder();
    std::filesystem::create_directories(folder);
    Random random(20261225);
    for (int k = 1; k <= RANDOM_PROBLEMS + FULL_SIZE_PROBLEMS; ++k) {
      const bool full_size = k > RANDOM_PROBLEMS;
      const int n = full_size ? 30 : random.Between(1, 30);
      const int m = full_size ? 20 : random.Between(0, 20);
      all.push_back(std::make_unique<Solved>());
      all.back()->path = folder + "/r" + std::to_string(k) + ".dat";
      all.back()->full_size = full_size;
      // Appended: g++ 12 warns falsely (-Wrestrict) on "text" + string.
      std::string title(1, 'R');
      title += std::to_string(k);
      std::ofstream(all.back()->path) << RandomProblem(random, n, m, title);
    }
    for (auto& s : all) Solve(*s);
    return all;
  }();
  return problems;
}

class ProblemFiles : public ::testing::Environment {
 public:
  void TearDown() override { std::filesystem::remove_all(ProblemFolder()); }
};
const auto* const problem_files = ::testing::AddGlobalTestEnvironment(new ProblemFiles);

bool Near(Real a, Real b, Real scale) { return std::fabs(a - b) <= TOLERANCE * scale; }

// The duals of an optimum: a "<" row's price at most 0, a ">" row's at least
// 0, 0 for a row that is not binding; a reduced cost of 0 strictly inside
// the bounds, at least 0 on the lower bound, at most 0 on the upper; and the
// cost equal to the prices times b plus the reduced costs times the bounds
// their variables sit on plus K.
void ExpectCertificate(const Solved& s) {
  const LpProblem& p = s.problem;
  Real cost = p.obj_const;
  Real size = std::fabs(p.obj_const);
  for (int i = 1; i <= p.constraint_count; ++i) {
    const Real price = s.duals.price[i];
    Real activity = 0;
    for (int j = 1; j <= p.var_count; ++j) activity += p.orig_a[i][j] * s.run.x_val[j];
    const bool binding = Near(activity, p.orig_rhs[i], 1 + std::fabs(p.orig_rhs[i]));
    if (p.con_type[i] == '<') {
      EXPECT_LE(price, 0) << "row " << i;
    }
    if (p.con_type[i] == '>') {
      EXPECT_GE(price, 0) << "row " << i;
    }
    if (!binding) {
      EXPECT_EQ(price, 0) << "row " << i << " is not binding";
    }
    cost += price * p.orig_rhs[i];
    size += std::fabs(price * p.orig_rhs[i]);
  }
  for (int j = 1; j <= p.var_count; ++j) {
    const Real d = s.duals.reduced_cost[j];
    const Real x = s.run.x_val[j];
    const bool at_min = Near(x, p.x_min[j], 1 + std::fabs(p.x_min[j]));
    const bool at_max = Near(x, p.x_max[j], 1 + std::fabs(p.x_max[j]));
    if (!at_min && !at_max) {
      EXPECT_EQ(d, 0) << "column " << j << " lies inside its bounds";
    }
    if (at_min && !at_max) {
      EXPECT_GE(d, 0) << "column " << j << " on its lower bound";
    }
    if (at_max && !at_min) {
      EXPECT_LE(d, 0) << "column " << j << " on its upper bound";
    }
    if (d != 0) {
      const Real bound = d > 0 ? p.x_min[j] : p.x_max[j];
      cost += d * bound;
      size += std::fabs(d * bound);
    }
  }
  const Real objective = ObjectiveValue(s.run);
  EXPECT_LE(std::fabs(cost - objective),
            TOLERANCE * std::max<Real>({1, std::fabs(objective), size}))
      << "prices times b and reduced costs times bounds give " << cost << ", the optimum is "
      << objective;
}

TEST(DualValuesReference, CertifyEveryOptimum) {
  int optima = 0;
  for (const auto& s : Problems()) {
    SCOPED_TRACE(s->path);
    if (s->outcome == LpOutcome::kInfeasible) continue;
    ASSERT_EQ(s->outcome, LpOutcome::kOptimal) << "iterations " << s->run.iteration;
    ++optima;
    ExpectCertificate(*s);
  }
  EXPECT_GT(optima, RANDOM_PROBLEMS);
}

// Full-size problems that stop at the defined limit of 40 iterations reach
// their optimum when allowed more, proved by their duals.
TEST(DualValuesReference, FullSizeProblemsStoppedAt40ReachTheirOptimum) {
  int stopped = 0;
  for (const auto& s : Problems()) {
    if (!s->full_size || s->outcome_at_40 != LpOutcome::kIterationLimit) continue;
    SCOPED_TRACE(s->path);
    ++stopped;
    EXPECT_GT(s->run.iteration, LP_ITERATION_LIMIT);
    ASSERT_EQ(s->outcome, LpOutcome::kOptimal);
    ExpectCertificate(*s);
  }
  EXPECT_GE(stopped, 3) << "too few full-size problems need more than 40 iterations";
}

// HiGHS's answer for one problem, from reference/highs_duals.py.
struct HighsResult {
  bool feasible = false;
  Real objective = 0;
  bool unique = false;
  std::vector<Real> values;  // the prices, then the reduced costs
};

bool HighsAvailable() {
  return std::system("/usr/bin/python3 -c 'import scipy.optimize' >/dev/null 2>&1") == 0;
}

std::map<std::string, HighsResult> SolveWithHighs() {
  const auto& problems = Problems();  // writes the folder and its problems first
  const std::string list = ProblemFolder() + "/list";
  const std::string results = ProblemFolder() + "/highs";
  {
    std::ofstream out(list);
    for (const auto& s : problems) out << s->path << '\n';
  }
  const std::string command = "/usr/bin/python3 " + std::string(SOURCE_DIR) +
                              "/reference/highs_duals.py " + list + " >" + results;
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::map<std::string, HighsResult> table;
  std::ifstream in(results);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string path, outcome;
    words >> path >> outcome;
    HighsResult& r = table[path];
    r.feasible = outcome == "optimal";
    if (!r.feasible) continue;
    int unique = 0;
    words >> r.objective >> unique;
    r.unique = unique == 1;
    for (Real v = 0; words >> v;) r.values.push_back(v);
  }
  return table;
}

TEST(DualValuesReference, AgreeWithHighs) {
  if (!HighsAvailable()) {
    GTEST_SKIP() << "python3-scipy is not installed (Debian package python3-scipy): "
                    "the comparison with HiGHS is skipped";
  }
  const std::map<std::string, HighsResult> highs = SolveWithHighs();
  int compared = 0;
  for (const auto& s : Problems()) {
    SCOPED_TRACE(s->path);
    const auto found = highs.find(s->path);
    ASSERT_NE(found, highs.end()) << "no answer from HiGHS";
    const HighsResult& h = found->second;
    ASSERT_EQ(s->outcome != LpOutcome::kInfeasible, h.feasible);
    if (!h.feasible) continue;
    const Real objective = ObjectiveValue(s->run);
    EXPECT_LE(std::fabs(objective - h.objective),
              TOLERANCE * std::max<Real>(1, std::fabs(h.objective)))
        << "optimum " << objective << ", HiGHS " << h.objective;
    if (!h.unique) continue;
    const int m = s->problem.constraint_count;
    const int n = s->problem.var_count;
    ASSERT_EQ(h.values.size(), static_cast<std::size_t>(m + n));
    ++compared;
    for (int i = 1; i <= m; ++i) {
      EXPECT_NEAR(s->duals.price[i], h.values[static_cast<std::size_t>(i) - 1], TOLERANCE)
          << "price of row " << i;
    }
    for (int j = 1; j <= n; ++j) {
      EXPECT_NEAR(s->duals.reduced_cost[j], h.values[static_cast<std::size_t>(m + j) - 1],
                  TOLERANCE)
          << "reduced cost of column " << j;
    }
  }
  // Most random problems have a unique optimum: the comparison is not empty.
  EXPECT_GT(compared, RANDOM_PROBLEMS / 4);
}

}  // namespace

}  // namespace linopt
