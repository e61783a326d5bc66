#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "linopt/dual_simplex.h"
#include "linopt/lp_file_writer.h"
#include "linopt/lp_solution_report.h"
#include "linopt/mps_import.h"
#include "linopt/mps_reader.h"
#include "linopt/mps_writer.h"
#include "linopt/problem_reader.h"
#include "linopt/simplex_run.h"
#include "tests/fixture_file.h"

namespace linopt {

namespace {

namespace fs = std::filesystem;

// The problem of data file `name` as linopt reads it; `failed` tells
// whether the reader failed or refused it, `screen_text` gets its messages.
std::unique_ptr<LpProblem> ReadFile(const std::string& name, bool* failed = nullptr,
                                    std::string* screen_text = nullptr) {
  auto problem = std::make_unique<LpProblem>();
  const CapturedRead read = ReadProblemFileCaptured(name, *problem);
  if (failed != nullptr) *failed = read.failed;
  if (screen_text != nullptr) *screen_text = read.console;
  return problem;
}

bool Readable(const std::string& name) {
  bool failed = true;
  ReadFile(name, &failed);
  return !failed;
}

// Every linopt data file of the tree that linopt reads: the bundled
// examples (the folder holds the other programs' files too), the reference
// problems and the transcripts' data.
std::vector<std::string> LinoptDataFiles() {
  const fs::path linopt_dir(SOURCE_DIR);
  std::vector<std::string> files;
  std::vector<fs::path> folders{linopt_dir.parent_path() / "examples", linopt_dir / "reference"};
  for (const auto& entry : fs::directory_iterator(linopt_dir / "transcripts")) {
    folders.push_back(entry.path());
  }
  for (const fs::path& folder : folders) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() != ".dat") continue;
      if (Readable(entry.path().string())) files.push_back(entry.path().string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// What a run on the problem shows: the progress lines, the outcome, and the
// solution report when there is one.
struct RunResult {
  LpOutcome outcome;
  Real objective;
  std::string report;
};

RunResult Solve(const LpProblem& problem) {
  auto run = std::make_unique<LpRun>();
  SetupStartingBasis(problem, *run);
  std::ostringstream out;
  const LpOutcome outcome = RunSimplex(*run, SimplexSettings{}, out);
  if (outcome != LpOutcome::kInfeasible) PrintLpSolution(out, problem, *run);
  return {outcome, ObjectiveValue(*run), out.str()};
}

TEST(MpsExport, TheFilesOfTheTreeAreFound) {
  const std::vector<std::string> files = LinoptDataFiles();
  // The four linopt examples (production, dispatch, infeasible and the
  // imported wyndor), the 26 reference problems and the transcripts that
  // read (those of a refusal do not).
  EXPECT_EQ(std::count_if(files.begin(), files.end(),
                          [](const std::string& f) { return f.find("/examples/") != f.npos; }),
            4);
  EXPECT_EQ(std::count_if(files.begin(), files.end(),
                          [](const std::string& f) { return f.find("/reference/") != f.npos; }),
            26);
  EXPECT_GE(files.size(), 34U);
}

// Export, then import: the data file written reads back to the same
// problem, and linopt runs it to the same progress lines and report.
TEST(MpsExport, ExportThenImportGivesTheSameProblemAndReport) {
  for (const std::string& file : LinoptDataFiles()) {
    SCOPED_TRACE(file);
    auto original = ReadFile(file);
    std::ostringstream mps;
    WriteMps(mps, *original, MpsModelName(file));

    std::vector<common::Finding> findings;
    MpsModel model;
    auto imported = std::make_unique<LpProblem>();
    ImportedProblem names;
    const std::string mps_text = mps.str();
    common::LineSource source(mps_text);
    ASSERT_TRUE(ReadMps(source, model, findings)) << mps_text;
    ASSERT_TRUE(FitMpsModel(model, file, *imported, names, findings));
    EXPECT_TRUE(findings.empty()) << findings.front().message;
    std::ostringstream data;
    WriteLpFile(data, *imported, names.row_names);
    const testing_support::FixtureFile back("back", data.str());
    std::string screen;
    bool failed = true;
    auto again = ReadFile(back.name(), &failed, &screen);
    ASSERT_FALSE(failed) << screen << data.str();

    const LpProblem& a = *original;
    const LpProblem& b = *again;
    EXPECT_EQ(a.title1, b.title1);
    EXPECT_EQ(a.title2, b.title2);
    ASSERT_EQ(a.var_count, b.var_count);
    ASSERT_EQ(a.constraint_count, b.constraint_count);
    EXPECT_EQ(a.obj_const, b.obj_const);
    for (int j = 1; j <= a.var_count; ++j) {
      EXPECT_EQ(a.cost[j], b.cost[j]) << j;
      EXPECT_EQ(a.x_min[j], b.x_min[j]) << j;
      EXPECT_EQ(a.x_max[j], b.x_max[j]) << j;
      EXPECT_EQ(a.var_desc[j], b.var_desc[j]) << j;
    }
    for (int i = 1; i <= a.constraint_count; ++i) {
      EXPECT_EQ(a.con_type[i], b.con_type[i]) << i;
      EXPECT_EQ(a.orig_rhs[i], b.orig_rhs[i]) << i;
      for (int j = 1; j <= a.var_count; ++j) EXPECT_EQ(a.orig_a[i][j], b.orig_a[i][j]) << i << j;
    }
    EXPECT_EQ(Solve(*original).report, Solve(*again).report);
  }
}

bool GlpsolInstalled() { return std::system("command -v glpsol >/dev/null 2>&1") == 0; }

// GLPK's verdict on a free MPS file: the status line "s bas ROWS COLS PRIMAL
// DUAL OBJ" of its solution file.
struct GlpkResult {
  bool ran = false;
  char primal = '?';  // 'f' feasible, 'n' no feasible solution, 'i' infeasible, 'u' undefined
  char dual = '?';
  Real objective = 0;
};

GlpkResult RunGlpsol(const std::string& mps_file) {
  const std::string solution = testing_support::ProcessFileName("glpk", ".sol");
  // Without the presolver, so that an infeasible problem gets its verdict.
  const std::string command =
      "glpsol --freemps '" + mps_file + "' --nopresol --write '" + solution + "' >/dev/null 2>&1";
  GlpkResult result;
  result.ran = std::system(command.c_str()) == 0;
  std::ifstream in(solution);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string s, kind;
    int rows = 0, columns = 0;
    fields >> s >> kind;
    if (s != "s" || kind != "bas") continue;
    fields >> rows >> columns >> result.primal >> result.dual >> result.objective;
  }
  std::remove(solution.c_str());
  return result;
}

// Every linopt data file exported and solved by GLPK: the same optimum to
// 1E-6 relative, the same infeasible verdicts. GLPK reads the objective
// row's right-hand side as the constant itself, where CPLEX, Gurobi and
// HiGHS (and the export) take it as its negative: the file given to GLPK
// leaves it out, and the constant is added here.
TEST(MpsExport, GlpkSolvesTheExportedProblemsAlike) {
  if (!GlpsolInstalled()) GTEST_SKIP() << "glpk-utils is not installed: GLPK comparison skipped";
  int compared = 0;
  for (const std::string& file : LinoptDataFiles()) {
    SCOPED_TRACE(file);
    auto lp = ReadFile(file);
    const Real constant = lp->obj_const;
    lp->obj_const = 0;
    std::ostringstream mps;
    WriteMps(mps, *lp, MpsModelName(file));
    lp->obj_const = constant;
    EXPECT_EQ(mps.str().find(" RHS COST "), std::string::npos);
    const std::string mps_file = testing_support::ProcessFileName("glpk", ".mps");
    std::ofstream(mps_file) << mps.str();
    const GlpkResult glpk = RunGlpsol(mps_file);
    std::remove(mps_file.c_str());
    ASSERT_TRUE(glpk.ran);

    const RunResult run = Solve(*lp);
    if (run.outcome == LpOutcome::kIterationLimit) continue;  // no verdict to compare
    ++compared;
    if (run.outcome == LpOutcome::kInfeasible) {
      EXPECT_TRUE(glpk.primal == 'n' || glpk.primal == 'i') << "GLPK: " << glpk.primal;
      continue;
    }
    ASSERT_EQ(glpk.primal, 'f');
    ASSERT_EQ(glpk.dual, 'f');
    const Real expected = glpk.objective + constant;
    EXPECT_LE(std::fabs(run.objective - expected), 1e-6 * std::max<Real>(1, std::fabs(expected)))
        << "linopt " << run.objective << ", GLPK " << expected;
  }
  EXPECT_GE(compared, 30);
}

// The constant by the convention of CPLEX, Gurobi and HiGHS: the objective
// row's right-hand side is its negative.
TEST(MpsExport, ObjectiveConstantAndEveryBound) {
  const testing_support::FixtureFile file("exp",
                                          "T1\nT2\n2 1\n1.5 0\n-7\n2 0 > 1.25 row\n"
                                          "1 -1 1 first\n2 0 0\n");
  bool failed = true;
  auto lp = ReadFile(file.name(), &failed);
  ASSERT_FALSE(failed);
  std::ostringstream mps;
  WriteMps(mps, *lp, "exp");
  EXPECT_EQ(mps.str(),
            "* title: T1\n"
            "* title: T2\n"
            "* column X1: first\n"
            "* column X2:\n"
            "NAME exp\n"
            "ROWS\n"
            " N COST\n"
            " G R1\n"
            "COLUMNS\n"
            " X1 COST 1.5\n"
            " X1 R1 2\n"
            " X2 COST 0\n"
            "RHS\n"
            " RHS COST 7\n"
            " RHS R1 1.25\n"
            "BOUNDS\n"
            " LO BND X1 -1\n"
            " UP BND X1 1\n"
            " LO BND X2 0\n"
            " UP BND X2 0\n"
            "ENDATA\n");
}

TEST(MpsExport, ModelNames) {
  EXPECT_EQ(MpsModelName("examples/production.dat"), "production");
  EXPECT_EQ(MpsModelName("my plan.dat"), "my_plan");
  EXPECT_EQ(MpsModelName(""), "LINOPT");
}

TEST(MpsExport, ExactNumbers) {
  struct Case {
    Real value;
    const char* text;
  };
  const Case cases[] = {{0, "0"},
                        {-0.0, "0"},
                        {5, "5"},
                        {-2.5, "-2.5"},
                        {0.1, "0.1"},
                        {98000000, "98000000"},
                        {1e-7, "0.0000001"},
                        {1e20, "1e+20"},
                        {1.7e38, "1.7e+38"},
                        {1.0 / 3, "0.3333333333333333"}};
  for (const Case& c : cases) EXPECT_EQ(ExactNumber(c.value), c.text) << c.value;
}

}  // namespace

}  // namespace linopt
