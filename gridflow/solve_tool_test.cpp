/*
 * Tests the solve command end to end: a request goes through RunSolve, and the status, both
 * streams and the written files are checked. Most cases are text built by ThreeBusCase from the
 * shared BUSES and BRANCHES rows, put in a fixture file and run through the Solve helper. The last
 * test instead walks the source tree and compares the power flow solver with the dialog's own
 * Newton-Raphson on each network data file that the dialog can solve.
 */
#include "gridflow/solve_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "common/console.h"
#include "gridflow/admittance.h"
#include "gridflow/bus_state.h"
#include "gridflow/gridflow_state.h"
#include "gridflow/network.h"
#include "gridflow/network_data.h"
#include "gridflow/newton_raphson.h"
#include "gridflow/solve_case_input.h"
#include "powerflow/power_flow.h"
#include "tests/fixture_file.h"

namespace gridflow {

namespace {

// The folder above SOURCE_DIR, where the walk of the last test starts.
const std::string TREE = std::string(SOURCE_DIR) + "/..";

struct SolveRun {
  int status = 0;
  std::string out, err;
};

// Runs without a progress line, so that `err` holds nothing but messages and can be compared
// whole.
SolveRun Solve(const SolveRequest& request) {
  std::ostringstream out, err;
  SolveRun r;
  r.status = RunSolve(request, out, err, false);
  r.out = out.str();
  r.err = err.str();
  return r;
}

// A MATPOWER case of three buses in a line: 1 the reference, 2 PV, 3 PQ.
std::string ThreeBusCase(const std::string& bus_rows, const std::string& branch_rows) {
  return "function mpc = three\n"
         "mpc.version = '2';\n"
         "mpc.baseMVA = 100;\n"
         "mpc.bus = [\n" +
         bus_rows +
         "];\n"
         "mpc.gen = [\n"
         "\t1\t0\t0\t300\t-300\t1.02\t100\t1\t300\t0;\n"
         "\t2\t40\t0\t300\t-300\t1.01\t100\t1\t300\t0;\n"
         "];\n"
         "mpc.branch = [\n" +
         branch_rows + "];\n";
}

// Each row ends with a line end, so a test can append rows of its own. The second column is the
// bus type: 3 reference, 2 PV, 1 PQ. The loads are 20 MW at bus 2 and 80 MW at bus 3.
const std::string BUSES =
    "\t1\t3\t0\t0\t0\t0\t1\t1\t0\t230\t1\t1.1\t0.9;\n"     // line 5
    "\t2\t2\t20\t10\t0\t0\t1\t1\t0\t230\t1\t1.1\t0.9;\n"   // line 6
    "\t3\t1\t80\t30\t0\t0\t1\t1\t0\t230\t1\t1.1\t0.9;\n";  // line 7
// The eleventh column is the status; a test takes a branch out of service by writing 0 there.
const std::string BRANCHES =
    "\t1\t2\t0.02\t0.06\t0.06\t100\t100\t100\t0\t0\t1\t-360\t360;\n"  // line 14
    "\t2\t3\t0.01\t0.08\t0.02\t50\t50\t50\t0\t0\t1\t-360\t360;\n";    // line 15

TEST(RunSolve, RefusalsAndFailures) {
  struct Row {
    const char* what;
    std::string text;
    int status;
    std::string err;  // with CASE for the file's name
  };
  // Refused cases give status 1, while an island left out is a warning with status 0 as long as
  // another island has a reference bus; with both branches out, bus 1 alone is enough. The last
  // case asks for 800 MW at bus 3 over a reactance of 0.08 pu. From 1.01 pu, such a line can
  // deliver at most about 1.01² / (2 × 0.08) = 6.4 pu, or 640 MW, at unity power factor, so no
  // solution exists.
  const Row rows[] = {
      {"a bus number used twice",
       ThreeBusCase(BUSES + "\t2\t1\t0\t0\t0\t0\t1\t1\t0\t230\t1\t1.1\t0.9;\n", BRANCHES), 1,
       "CASE:8: error: bus 2 is given twice\n"},
      {"zero impedance in service",
       ThreeBusCase(BUSES, BRANCHES + "\t1\t3\t0\t0\t0\t0\t0\t0\t0\t0\t1\t-360\t360;\n"), 1,
       "CASE:16: error: branch 1-3 is in service with r and x both 0\n"},
      {"an island without a reference bus",
       ThreeBusCase(BUSES + "\t30\t1\t5\t1\t0\t0\t1\t1\t0\t230\t1\t1.1\t0.9;\n"
                            "\t31\t1\t5\t1\t0\t0\t1\t1\t0\t230\t1\t1.1\t0.9;\n",
                    BRANCHES + "\t31\t30\t0.01\t0.1\t0\t0\t0\t0\t0\t0\t1\t-360\t360;\n"),
       0, "CASE: warning: island of 2 buses from bus 30 has no reference bus: left out\n"},
      {"everything out of service",
       ThreeBusCase(BUSES,
                    "\t1\t2\t0.02\t0.06\t0.06\t100\t100\t100\t0\t0\t0\t-360\t360;\n"
                    "\t2\t3\t0.01\t0.08\t0.02\t50\t50\t50\t0\t0\t0\t-360\t360;\n"),
       0,
       "CASE: warning: island of 1 bus from bus 2 has no reference bus: left out\n"
       "CASE: warning: island of 1 bus from bus 3 has no reference bus: left out\n"},
      {"a case that does not converge",
       ThreeBusCase("\t1\t3\t0\t0\t0\t0\t1\t1\t0\t230\t1\t1.1\t0.9;\n"
                    "\t2\t2\t20\t10\t0\t0\t1\t1\t0\t230\t1\t1.1\t0.9;\n"
                    "\t3\t1\t800\t300\t0\t0\t1\t1\t0\t230\t1\t1.1\t0.9;\n",
                    BRANCHES),
       1, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const testing_support::FixtureFile file("case", row.text);
    SolveRequest request;
    request.case_path = file.name();
    const SolveRun r = Solve(request);
    EXPECT_EQ(r.status, row.status) << r.err;
    std::string expected = row.err;
    // Replaces each CASE, as a row may expect two warnings. The search restarts from the
    // beginning, so the file's name must not contain CASE in capitals, or the loop would not end.
    for (std::size_t at; (at = expected.find("CASE")) != std::string::npos;) {
      expected.replace(at, 4, file.name());
    }
    // The iteration count and mismatch in this message are not fixed in the table, so only its
    // start is looked for, and the summary must say the same.
    if (std::string(row.what) == "a case that does not converge") {
      EXPECT_NE(r.err.find(file.name() + ": error: did not converge"), std::string::npos) << r.err;
      EXPECT_NE(r.out.find("did not converge"), std::string::npos) << r.out;
    } else {
      EXPECT_EQ(r.err, expected);
    }
  }
}

TEST(RunSolve, NothingToSolveWhenNoGeneratorIsInService) {
  std::string text = ThreeBusCase(BUSES, BRANCHES);
  // Sets the status of both generators to 0. The pattern is the 10 characters of base 100, status
  // 1 and maximum 300; the replacement no longer matches it, which ends the loop.
  for (std::size_t at; (at = text.find("\t100\t1\t300")) != std::string::npos;) {
    text.replace(at, 10, "\t100\t0\t300");
  }
  const testing_support::FixtureFile file("case", text);
  SolveRequest request;
  request.case_path = file.name();
  const SolveRun r = Solve(request);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(
      r.err.find(file.name() + ": error: nothing to solve: no island has a reference bus with a "
                               "generator in service\n"),
      std::string::npos)
      << r.err;
}

TEST(RunSolve, NotConvergedStillWritesTheResults) {
  const testing_support::FixtureFile file("case", ThreeBusCase(BUSES, BRANCHES));
  const std::string results = file.name() + ".json";
  SolveRequest request;
  request.case_path = file.name();
  request.results_path = results;
  // One iteration from a flat start is too few for a case that otherwise converges, so the solver
  // stops at its limit with a result in hand.
  request.max_iterations = 1;
  request.flat_start = true;
  const SolveRun r = Solve(request);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("did not converge in 1 iterations, largest mismatch "), std::string::npos)
      << r.err;
  const std::string json = testing_support::FileText(results);
  // The text is already in memory; removing the file before the check leaves nothing behind if the
  // check fails.
  std::remove(results.c_str());
  EXPECT_NE(json.find("\"converged\": false, \"iterations\": 1,"), std::string::npos) << json;
}

// The outputs of a solved case: the JSON numbers read back to the values
// the summary rounds, and the CSV tables hold the same rows.
TEST(RunSolve, ResultsAndTablesHoldEveryRow) {
  const testing_support::FixtureFile file("case", ThreeBusCase(BUSES, BRANCHES));
  const std::string results = file.name() + ".json";
  const std::string dir = file.name() + ".csv";
  SolveRequest request;
  request.case_path = file.name();
  request.results_path = results;
  request.csv_dir = dir;
  request.full_report = true;
  const SolveRun r = Solve(request);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::string json = testing_support::FileText(results);
  const std::string buses = testing_support::FileText(dir + "/buses.csv");
  const std::string gens = testing_support::FileText(dir + "/generators.csv");
  const std::string branches = testing_support::FileText(dir + "/branches.csv");
  // Everything is read before it is removed, and removed before the checks, because a failed
  // ASSERT leaves the test at once.
  std::filesystem::remove_all(dir);
  std::remove(results.c_str());
  EXPECT_EQ(json.rfind("{\"case\": \"" + file.name() + "\", \"converged\": true, ", 0), 0u);
  // 1.02 is the set voltage of the generator at bus 1, and the reference angle is 0. Both can be
  // matched as text because they are written in their shortest form.
  EXPECT_NE(json.find("{\"bus\": 1, \"type\": \"ref\", \"vm\": 1.02, \"va\": 0, "),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("{\"bus\": 2, \"type\": \"PV\", \"vm\": 1.01, "), std::string::npos);
  EXPECT_NE(json.find("{\"bus\": 2, \"in_service\": true, \"pg\": 40, "), std::string::npos);
  // The load at bus 3 is met exactly: its injection reads back as −80 MW
  // to within the tolerance.
  const std::size_t at = json.find("{\"bus\": 3, \"type\": \"PQ\"");
  ASSERT_NE(at, std::string::npos);
  // The search starts at the entry of bus 3, so the power of an earlier bus is not picked up. The
  // key with its colon and space is 5 characters long, and stod stops at the comma after the
  // number.
  const std::size_t p = json.find("\"p\": ", at);
  EXPECT_NEAR(std::stod(json.substr(p + 5)), -80.0, 1e-6);
  EXPECT_EQ(buses.substr(0, buses.find('\n')), "bus,type,vm,va,p,q,islanded");
  // One header line and three buses make four line ends; the two generators below make three.
  EXPECT_EQ(std::count(buses.begin(), buses.end(), '\n'), 4);
  EXPECT_EQ(gens.substr(0, gens.find('\n')), "bus,in_service,pg,qg,at_limit");
  EXPECT_EQ(std::count(gens.begin(), gens.end(), '\n'), 3);
  EXPECT_EQ(branches.substr(0, branches.find('\n')), "from,to,in_service,pf,qf,pt,qt,loading");
  // Given the start of the second line as its limit, rfind returns that same position only if the
  // row begins there.
  EXPECT_EQ(branches.rfind("1,2,true,", branches.find('\n') + 1), branches.find('\n') + 1);
  EXPECT_NE(r.out.find("\nBUSES\n"), std::string::npos);
  EXPECT_NE(r.out.find("\nBRANCHES\n"), std::string::npos);
}

// The progress line is written over itself and cleared at the end, so a
// terminal is left as it was; without a terminal there is none.
TEST(RunSolve, ProgressLineOnlyWhenAskedAndClearedAtTheEnd) {
  const testing_support::FixtureFile file("case", ThreeBusCase(BUSES, BRANCHES));
  SolveRequest request;
  request.case_path = file.name();
  std::ostringstream out, err;
  // Calls RunSolve directly, since Solve turns the progress line off.
  ASSERT_EQ(RunSolve(request, out, err, true), 0);
  const std::string text = err.str();
  // "\r" goes back to the start of the line and "\x1b[K" erases from there to its end. The second
  // pair therefore wipes the reading message before the next one is written.
  EXPECT_EQ(text.rfind("\rgridflow: reading " + file.name() + "\x1b[K\r\x1b[K", 0), 0u) << text;
  EXPECT_NE(text.find("\rgridflow: Newton-Raphson iteration 1, largest mismatch "),
            std::string::npos);
  EXPECT_TRUE(text.ends_with(" pu\x1b[K\r\x1b[K")) << text;
  EXPECT_EQ(Solve(request).err, "");
}

// Every network data file of the tree that the dialog solves: --solve
// --q-limits agrees with the dialog's Newton-Raphson to within what its
// stop rule (mismatches below 0.001 pu) leaves.
TEST(RunSolve, NetworkDataFilesAgreeWithTheDialog) {
  // Counts the files really compared; without the check at the end, the test would pass even if
  // the walk found none.
  int compared = 0;
  namespace fs = std::filesystem;
  std::error_code walk;
  // With an error code the iterator does not throw: a folder that cannot be read ends the walk
  // quietly.
  for (fs::recursive_directory_iterator it(TREE, walk), end; !walk && it != end;
       it.increment(walk)) {
    const fs::directory_entry& entry = *it;
    const std::string name = entry.path().filename().string();
    // Build folders and .git are not the tree's own files, and other tests
    // make and remove files in a build folder while this one walks.
    if (entry.is_directory() && (name.starts_with("build") || name.starts_with("."))) {
      // Keeps the walk out of this folder; `continue` alone would skip the entry but still descend
      // into it at the next increment.
      it.disable_recursion_pending();
      continue;
    }
    const std::string path = entry.path().string();
    if (entry.path().extension() != ".dat") continue;
    auto st = std::make_unique<GridflowState>();
    auto records = std::make_unique<BranchRecords>();
    std::ostringstream screen;
    common::Console console(screen, false);
    st->data_file.input_file_name = path;
    // A true result means that the file could not be read as network data.
    if (ReadNetworkFile(st->data_file, st->net, *records, console))
      continue;  // not a network data file
    // What ReadNetworkData builds after reading.
    InitBusState(st->net, st->run);
    BuildBranchEndTable(st->net, *records);
    BuildAdmittanceMatrix(st->net);
    SilentProgress progress;
    const NewtonRaphsonOutcome outcome =
        NewtonRaphsonSolve(st->net, st->run, st->nr_work, progress);
    // Files that the dialog does not solve, or solves with a generator outside its limits, give no
    // answer to compare with.
    if (outcome.end != LoadFlowEnd::kConverged || !st->run.gens_within_limits) continue;
    SCOPED_TRACE(path);
    cases::PowerCase c;
    std::vector<common::Finding> findings;
    // From here the same file takes the path of --solve, from reading to the solver, sharing no
    // state with the dialog's run above.
    ASSERT_TRUE(ReadSolveCase(path, c, findings));
    powerflow::Network model;
    powerflow::ModelError error;
    ASSERT_TRUE(powerflow::BuildNetwork(c, model, error)) << error.message;
    powerflow::SolveOptions options;
    options.q_limits = true;
    const powerflow::PowerFlowResult r = powerflow::SolvePowerFlow(model, options);
    ASSERT_EQ(r.outcome.stop, powerflow::MethodStop::kConverged);
    for (int k = 1; k <= st->net.bus_count; ++k) {
      // The dialog counts buses from 1 and the model's rows start at 0, so bus 1 is row 0. This
      // relies on the case keeping the buses in order.
      const auto i = static_cast<std::size_t>(k - 1);
      // In bus_v_polar, `re` holds the magnitude in pu and `im` the angle in radians, so neither
      // needs converting.
      EXPECT_NEAR(r.voltages.vm[i], st->run.bus_v_polar[static_cast<std::size_t>(k)].re, 2e-3)
          << "bus " << k;
      EXPECT_NEAR(r.voltages.va[i], st->run.bus_v_polar[static_cast<std::size_t>(k)].im, 2e-3)
          << "bus " << k;
    }
    ++compared;
  }
  EXPECT_GE(compared, 4);
}

}  // namespace

}  // namespace gridflow
