/*
 * Converts whole case files through RunImport and checks the exit status, the network data text
 * and the report, mostly by exact comparison. Import and ImportText collect both streams as
 * strings and put CASE for the input path in the report, so the expected text does not depend on
 * where the case was written. Solve then feeds converted text to gridflow's own reader and
 * Newton-Raphson solver, so that solutions can be compared as well as files. The expected reports
 * quote line numbers of the input, so a line added to a case fixture shifts them.
 */
#include "gridflow/import_tool.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/keyboard.h"
#include "gridflow/generator_outputs.h"
#include "gridflow/gridflow_state.h"
#include "gridflow/network_data.h"
#include "gridflow/newton_raphson.h"
#include "gridflow/progress_blocks.h"
#include "gridflow/solution_report.h"
#include "tests/fixture_file.h"
#include "tests/memory_limit.h"

namespace gridflow {

namespace {

// Both folders are built from SOURCE_DIR, so the tests find their data from whatever directory
// they are started in. The trailing slash lets a file name be appended directly; CASES by itself
// also serves as the input that is a directory.
const std::string CASES = std::string(SOURCE_DIR) + "/standard_cases/";
// The bundled examples hold the 9-bus case and the 14-bus network file.
const std::string EXAMPLES = std::string(SOURCE_DIR) + "/../examples/";

// What one conversion leaves behind. `out` stays empty both when the case is refused and when the
// network goes to a named file, so an empty `out` has to be read together with `status`.
struct ImportResult {
  int status = 0;
  std::string out;  // the network data file
  std::string err;  // the conversion report
};

// `text` with every `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
  // again and the loop ends. `from` must not be empty: it would match at every position.
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Converts `case_path`; the report names the case CASE.
ImportResult Import(const std::string& case_path, const std::string& output = "") {
  // Two separate streams keep the network apart from the report, so a test can require that a
  // refused case leaves the first one empty.
  std::ostringstream out, err;
  ImportResult r;
  r.status = RunImport(case_path, output, out, err);
  r.out = out.str();
  // Only the report is normalised. The network text keeps the real file name in its second title,
  // and in the first one when the case has no title, so tests of `out` put the name into their
  // expected text themselves.
  r.err = Replaced(err.str(), case_path, "CASE");
  return r;
}

// Converts `text`, written to a case file of this process.
ImportResult ImportText(const std::string& text, const std::string& extension = ".m") {
  // Within one process the same stem and extension give the same name again. Tests rely on this
  // when they call ProcessFileName a second time to learn the name that the converted titles
  // carry.
  std::string name = testing_support::ProcessFileName("case", extension);
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before Import opens it. Binary mode writes the bytes just as the test gives them, control
  // characters included.
  std::ofstream(name, std::ios::binary) << text;
  ImportResult r = Import(name);
  std::remove(name.c_str());
  return r;
}

// True for whatever stat can reach, a directory as well as a file. A stat that fails for another
// reason, such as a folder that may not be searched, also counts as absent.
bool FileExists(const std::string& name) {
  struct stat info {};
  return stat(name.c_str(), &info) == 0;
}

// A network data file read as gridflow reads it, solved by Newton-Raphson.
struct Solved {
  // The state is owned through a pointer, so moving a Solved does not move the network inside it.
  // References to `net` and `run` hold as long as the Solved does; a temporary Solved takes them
  // with it at the end of the statement.
  std::unique_ptr<GridflowState> st = std::make_unique<GridflowState>();
  std::string report;  // the solution report from its column headings on
  // All that the console printed, from the reading dialog to the end of the iterations. It shows
  // which generators reached a var limit, and it is what to print when reading fails.
  std::string screen;
};

// Takes the network through the steps in a fixed order: read, solve, compute generator outputs,
// print. A failed read is not reported by the return value; callers have to check
// `data_file.io.io_failed` before they use the numbers.
Solved Solve(const std::string& network_text) {
  const testing_support::FixtureFile file("net", network_text);
  Solved s;
  std::ostringstream screen;
  common::Console console(screen, false);
  // The keyboard is a string with two lines, the file name and then `n`, so the dialog runs
  // without a terminal. A further question in the dialog would need a further line here.
  std::istringstream answers(file.name() + "\nn\n");
  common::Keyboard keyboard(answers);
  ReadNetworkData(*s.st, console, keyboard);
  // After a failed read there is no network to solve: `report` stays empty, Total then gives NAN,
  // and `screen` still holds what the reader said.
  if (!s.st->data_file.io.io_failed) {
    ConsoleProgress progress(console);
    NewtonRaphsonOutcome outcome =
        NewtonRaphsonSolve(s.st->net, s.st->run, s.st->nr_work, progress);
    WriteNewtonRaphsonEnd(outcome, s.st->run.iteration, console);
    std::ostringstream report;
    // Has to stand between the solve and the printing, because the outputs follow from the solved
    // voltages and the report's generation totals are read by the tests.
    ComputeGeneratorOutputs(s.st->net, s.st->run);
    PrintSolution(s.st->net, s.st->run, s.st->data_file.input_file_name, report);
    std::string text = report.str();
    // What comes before the column headings is cut off, so that networks with different titles can
    // be compared as whole strings. If the headings are not found the full text is kept, and a
    // comparison then shows it.
    std::size_t headings = text.find("From Volt.");
    s.report = headings == std::string::npos ? text : text.substr(headings);
  }
  s.screen = screen.str();
  return s;
}

// The value of a total line of the solution report ("  Mw gen   =  ...").
double Total(const std::string& report, const std::string& label) {
  // The blank after the label makes it match as a whole word, and the first match counts. From
  // there the next `=` is found, and stod skips the blanks after it and stops behind the number. A
  // missing label gives NAN, which compares equal or near to nothing, so a lost line cannot pass
  // as a zero.
  std::size_t at = report.find(label + " ");
  if (at == std::string::npos) return NAN;
  return std::stod(report.substr(report.find('=', at) + 1));
}

// The hand-made network file is the yardstick: both conversions must give the same printed
// solution, character for character. This tolerates differences in titles and number formatting of
// the data files but none in a value that shows in the report.
TEST(RunImport, TheFourteenBusCaseInBothFormatsSolvesAsItsNetworkDataFile) {
  Solved reference = Solve(testing_support::FileText(EXAMPLES + "ieee14.dat"));
  ASSERT_FALSE(reference.st->data_file.io.io_failed) << reference.screen;
  // Pins the reference itself. Without it, two reports that were wrong in the same way would still
  // be equal below.
  ASSERT_EQ(Total(reference.report, "  Mw load"), 259.00) << reference.report;
  for (const char* name : {"case14.m", "ieee14cdf.txt"}) {
    SCOPED_TRACE(name);
    ImportResult r = Import(CASES + name);
    // A failed ASSERT leaves the whole test, so the second format is not tried after the first has
    // failed to convert.
    ASSERT_EQ(r.status, 0) << r.err;
    Solved converted = Solve(r.out);
    ASSERT_FALSE(converted.st->data_file.io.io_failed) << converted.screen << r.out;
    EXPECT_EQ(converted.report, reference.report);
    EXPECT_EQ(converted.screen, reference.screen);  // the same iterations, the same limits hit
  }
}

TEST(RunImport, TheFourteenBusReportNamesTheShuntAndEachTap) {
  // The three transformers of the case, each on its line.
  auto taps = [](int first_line) {
    return "CASE:" + std::to_string(first_line) +
           ": warning: branch 4-7: transformer tap 0.978 taken as 1 (gridflow only reports a "
           "tap)\n"
           "CASE:" +
           std::to_string(first_line + 1) +
           ": warning: branch 4-9: transformer tap 0.969 taken as 1 (gridflow only reports a "
           "tap)\n"
           "CASE:" +
           std::to_string(first_line + 2) +
           ": warning: branch 5-6: transformer tap 0.932 taken as 1 (gridflow only reports a "
           "tap)\n";
  };
  // The 4 warnings are one shunt and three taps. Notes do not enter the count, so the ending is
  // the same for the CDF file although that one also reports assumed voltage limits.
  const std::string end =
      "CASE: 4 warnings\n"
      "CASE: the solution will differ from the case's own: 1 bus shunt left out, 3 transformer "
      "taps taken as 1\n";
  // The note on voltage limits appears for this format only: the expected text for the MATPOWER
  // file below has none, as its bus rows carry Vmax and Vmin.
  EXPECT_EQ(Import(CASES + "ieee14cdf.txt").err,
            "CASE:11: warning: bus 9: shunt of 19 Mvar left out (the network model holds no bus "
            "shunts)\n" +
                taps(26) +
                "CASE: note: voltage limits 0.95 and 1.05 pu for the 14 buses whose limits the "
                "case does not give\n"
                "CASE: IEEE Common Data Format converted to standard output: 14 buses, 5 "
                "generators, 20 branches (3 transformers)\n" +
                end);
  EXPECT_EQ(Import(CASES + "case14.m").err,
            "CASE:33: warning: bus 9: shunt of 19 Mvar left out (the network model holds no bus "
            "shunts)\n" +
                taps(61) +
                "CASE: MATPOWER case converted to standard output: 14 buses, 5 generators, 20 "
                "branches (3 transformers)\n" +
                end);
}

// Anderson and Fouad's solution of the 9-bus network (their Figure 2.19),
// by MATPOWER's bus numbers: magnitude to 3 decimals, angle to 0.1 degree.
struct PublishedBus {
  // Used directly as an index into the solved voltages, which count from 1. That works only while
  // the conversion keeps the case's bus numbers, as it does here: a renumbered bus would show as a
  // note in the report.
  int bus;
  double magnitude;
  // In degrees, while the solver holds angles in radians; the comparisons multiply by RAD_TO_DEG.
  double degrees;
};
// The digits given here set the tolerances of the test: half of the last digit plus a little, so
// 0.0006 for magnitudes to 0.001 and 0.06 for angles to 0.1 degree.
constexpr PublishedBus NINE_BUS_SOLUTION[] = {
    {1, 1.040, 0.0}, {2, 1.025, 9.3}, {3, 1.025, 4.7}, {4, 1.026, -2.2}, {5, 1.013, -3.7},
    {6, 1.032, 2.0}, {7, 1.016, 0.7}, {8, 1.026, 3.7}, {9, 0.996, -4.0},
};

TEST(RunImport, TheNineBusCaseConvertsSolvesAndBalances) {
  ImportResult r = Import(EXAMPLES + "case9.m");
  ASSERT_EQ(r.status, 0) << r.err;
  // With nothing left out or changed, the report ends in the line that promises agreement with the
  // case. The comparisons with published values below check that promise.
  EXPECT_EQ(r.err,
            "CASE: MATPOWER case converted to standard output: 9 buses, 3 generators, 9 branches "
            "(0 transformers)\n"
            "CASE: no problems found\n"
            "CASE: the network holds all that the case gives: its solution should agree with the "
            "case's own unless a generator reaches a reactive limit: gridflow holds it there\n");
  Solved s = Solve(r.out);
  ASSERT_FALSE(s.st->data_file.io.io_failed) << s.screen << r.out;
  const Network& net = s.st->net;
  const LoadFlowRun& run = s.st->run;
  for (const PublishedBus& p : NINE_BUS_SOLUTION) {
    SCOPED_TRACE(p.bus);
    // `bus_v_polar` keeps the magnitude in `re` and the angle in `im`, in spite of the member
    // names.
    EXPECT_NEAR(run.bus_v_polar[p.bus].re, p.magnitude, 0.0006);
    EXPECT_NEAR(run.bus_v_polar[p.bus].im * RAD_TO_DEG, p.degrees, 0.06);
  }
  // The swing generator: 71.6 MW and 27.0 Mvar published.
  EXPECT_NEAR(net.gen_p[1] * BASE_MVA, 71.6, 0.06);
  // Generator 1 is the first generator record, here the one at the swing bus. The arrays are in
  // per unit, so BASE_MVA turns 0.27 into 27 Mvar.
  EXPECT_NEAR(run.gen_q[1] * BASE_MVA, 27.0, 0.06);
  // What the generators give is the load and the losses, less the charging.
  double mw = Total(s.report, "  Mw gen") - Total(s.report, "  Mw load") -
              Total(s.report, "  Total I2R Mw losses");
  // Line charging supplies Mvar, so it is added on the side of the generators; the Mw balance
  // above has no such term.
  double mvar = Total(s.report, "  Mvar gen") - Total(s.report, "  Mvar load") -
                Total(s.report, "  Total I2X Mvar losses") +
                Total(s.report, "  Total charging Mvar");
  EXPECT_NEAR(mw, 0.0, 0.1) << s.report;  // each total rounded to 0.01 and mismatch below 0.1
  EXPECT_NEAR(mvar, 0.0, 0.1) << s.report;
  // The report prints two decimals, so 0.005 allows for rounding and nothing more. Both balances
  // could close with a wrong load; this line excludes that.
  EXPECT_NEAR(Total(s.report, "  Mw load"), 315.0, 0.005);
}

// The three-bus network of the manual's data-file example as a MATPOWER
// case: bus rows on lines 6-8, generators on 11-12, branches on 15-17.
const std::string THREE_BUS =
    "function mpc = three\n"
    "%THREE  Three-bus example\n"
    "mpc.version = '2';\n"
    "mpc.baseMVA = 100;\n"
    "mpc.bus = [\n"
    "  1 3 0 0 0 0 1 1 0 138 1 1.05 0.95;\n"
    "  2 1 50 20 0 0 1 1 0 138 1 1.05 0.95;\n"
    "  3 2 30 10 0 0 1 1 0 138 1 1.05 0.95;\n"
    "];\n"
    "mpc.gen = [\n"
    "  1 0 0 100 -50 1.04 100 1 200 0;\n"
    "  3 20 0 30 -10 1.02 100 1 100 0;\n"
    "];\n"
    "mpc.branch = [\n"
    "  1 2 0.02 0.06 0.06 100 100 100 0 0 1 -360 360;\n"
    "  2 3 0 0.08 0 50 50 50 0.975 0 1 -360 360;\n"
    "  1 3 0.08 0.24 0.05 100 100 100 0 0 1 -360 360;\n"
    "];\n"
    "mpc.bus_name = {\n"
    "  'Hill';\n"
    "  'Town';\n"
    "  'Mill';\n"
    "};\n";

// The same network as the manual writes it, with the second title that the
// conversion gives.
const std::string THREE_BUS_NETWORK =
    "three: Three-bus example\n"
    "converted from CASE (MATPOWER case), per unit on 100 MVA\n"
    "3\n2\n3\n1\n"
    "1 Hill 0 0 0.95 1.05\n"
    "2 Town 0.5 0.2 0.95 1.05\n"
    "3 Mill 0.3 0.1 0.95 1.05\n"
    "1 0 1.04 1 -0.5\n"
    "3 0.2 1.02 0.3 -0.1\n"
    "1 2 0.02 0.06 0.03 100 LINE\n"
    "2 3 0 0.08 0 50 TRAN 2 3 0.975\n"
    "1 3 0.08 0.24 0.025 100 LINE\n";

// The fixture needs little conversion, so each field can be followed from row to record. The case
// is written under its own stem instead of through ImportText, because the expected text needs the
// file's name.
TEST(RunImport, AMatpowerCaseBecomesTheNetworkRecordsOfTheManualsExample) {
  std::string name = testing_support::ProcessFileName("three", ".m");
  std::ofstream(name, std::ios::binary) << THREE_BUS;
  ImportResult r = Import(name);
  std::remove(name.c_str());
  EXPECT_EQ(r.status, 0) << r.err;
  // On a base of 100 MVA the 50 MW load becomes 0.5 and Qmin -50 becomes -0.5. The charging is
  // halved, as a record holds it for one end of the line: 0.06 becomes 0.03. Vmax and Vmin change
  // places, and the ratio 0.975 makes branch 2-3 a TRAN record that keeps its tap. The four counts
  // on top are buses, generators, branches and transformers.
  EXPECT_EQ(r.out, Replaced(THREE_BUS_NETWORK, "CASE", name));
  EXPECT_EQ(r.err,
            "CASE:16: warning: branch 2-3: transformer tap 0.975 taken as 1 (gridflow only reports "
            "a tap)\n"
            "CASE: MATPOWER case converted to standard output: 3 buses, 2 generators, 3 branches "
            "(1 transformer)\n"
            "CASE: 1 warning\n"
            "CASE: the solution will differ from the case's own: 1 transformer tap taken as 1\n");
}

// A case with all that the network model cannot hold as it stands.
TEST(RunImport, WhatTheModelCannotHoldIsNamedAndTheRestConverted) {
  // The trailing numbers are the line numbers that the report quotes, so rows may be edited in
  // place but not inserted without renumbering. Each row sets off one or two findings, apart from
  // plain ones such as branch 10-30, which show that the neighbours are converted undisturbed.
  const std::string text =
      "mpc.baseMVA = 50;\n"                       // 1
      "mpc.bus = [\n"                             // 2
      "  10 3 0 0 0 0 1 1 0 138 1 1.1 0.9;\n"     // 3
      "  20 1 50 20 5 19 1 1 0 138 1 1.1 0.9;\n"  // 4
      "  30 2 30 10 0 0 1 1 0 138 1 1.1 0.9;\n"   // 5
      "  40 4 0 0 0 0 1 1 0 138 1 1.1 0.9;\n"     // 6
      "  50 2 0 0 0 0 1 1 0 138 1 1.1 0.9;\n"     // 7
      "];\n"                                      // 8
      "mpc.gen = [\n"                             // 9
      "  10 0 0 Inf -Inf 1.04 100 1 200 0;\n"     // 10
      "  30 20 0 30 -10 1.02 100 1 100 0;\n"      // 11
      "  30 10 0 20 -5 1.03 100 1 100 0;\n"       // 12
      "  20 8 3 10 -10 1.00 100 1 100 0;\n"       // 13
      "  40 5 0 10 -10 1.00 100 1 100 0;\n"       // 14
      "  50 5 0 10 -10 1.00 100 0 100 0;\n"       // 15
      "];\n"                                      // 16
      "mpc.branch = [\n"                          // 17
      "  10 20 0.01 0.03 0.04 Inf 0 0 0 0 1;\n"   // 18
      "  20 30 0 0.04 0 50 0 0 1 -3.5 1;\n"       // 19
      "  10 30 0.04 0.12 0.02 100 0 0 0 0 1;\n"   // 20
      "  30 40 0.01 0.03 0 0 0 0 0 0 1;\n"        // 21
      "  20 50 0.01 0.03 0 0 0 0 0 0 1;\n"        // 22
      "  10 50 0.01 0.03 0 0 0 0 0 0 0;\n"        // 23
      "];\n";
  ImportResult r = ImportText(text);
  EXPECT_EQ(r.status, 0) << r.err;
  // Findings come in line order. Of six generators two remain: the one at bus 40 goes with its
  // bus, the one at bus 50 is off, the one at bus 20 turns into load and the two at bus 30 become
  // one. The seven warnings are not all repeated in the last line: it counts the shunt, the phase
  // shift and the voltage set-point, but not the isolated bus, the infinite limits or the negative
  // load.
  EXPECT_EQ(r.err,
            "CASE:1: note: impedances and line charging rebased from 50 MVA to 100 MVA\n"
            "CASE:3: note: bus 10 becomes bus 1\n"
            "CASE:4: note: bus 20 becomes bus 2\n"
            "CASE:4: warning: bus 20: shunt of 5 MW and 19 Mvar left out (the network model holds "
            "no bus shunts)\n"
            "CASE:5: note: bus 30 becomes bus 3\n"
            "CASE:6: warning: bus 40 is isolated (type 4): left out, with 1 branch and 1 "
            "generator\n"
            "CASE:7: note: bus 50 becomes bus 4\n"
            "CASE:7: note: bus 50 is a generator bus (type 2) without a generator in service: a "
            "load bus here\n"
            "CASE:10: warning: generator at bus 10: Qmax Inf taken as 9999 Mvar\n"
            "CASE:10: warning: generator at bus 10: Qmin -Inf taken as -9999 Mvar\n"
            "CASE:12: note: a further generator at bus 30: merged with the one on line 11 (P, Q "
            "max and Q min added)\n"
            "CASE:12: warning: generator at bus 30 holds 1.03 pu, the first one there 1.02 pu, "
            "which is kept\n"
            "CASE:13: warning: generator at load bus 20 (8 MW, 3 Mvar) becomes a negative load\n"
            "CASE:15: note: generator at bus 50 is out of service: left out\n"
            "CASE:19: warning: branch 20-30: phase shift of -3.5 degrees dropped\n"
            "CASE:23: note: branch 10-50 is out of service: left out\n"
            "CASE: MATPOWER case converted to standard output: 4 buses, 2 generators, 4 branches "
            "(1 transformer)\n"
            "CASE: 7 warnings\n"
            "CASE: the solution will differ from the case's own: 1 bus shunt left out, 1 phase "
            "shift dropped, 1 generator voltage set-point not kept\n");
  // The title is the case file's name, as the case has none; impedances
  // doubled and charging halved from 50 MVA; a rating of Inf is none.
  std::string name = testing_support::ProcessFileName("case", ".m");
  // Bus 20 has 50 - 8 = 42 MW and 20 - 3 = 17 Mvar left, so 0.42 and 0.17. The merged generator at
  // bus 30 has P 20 + 10 = 30 MW and limits 30 + 20 = 50 and -10 - 5 = -15 Mvar. Powers are
  // divided by 100 whatever the case's base; only impedances and charging depend on the 50 MVA.
  // Names keep the old numbers, so bus 4 is Bus50.
  EXPECT_EQ(r.out, name + "\n" + "converted from " + name +
                       " (MATPOWER case), per unit on 100 MVA\n"
                       "4\n2\n4\n1\n"
                       "1 Bus10 0 0 0.9 1.1\n"
                       "2 Bus20 0.42 0.17 0.9 1.1\n"
                       "3 Bus30 0.3 0.1 0.9 1.1\n"
                       "4 Bus50 0 0 0.9 1.1\n"
                       "1 0 1.04 99.99 -99.99\n"
                       "3 0.3 1.02 0.5 -0.15\n"
                       "1 2 0.02 0.06 0.01 0 LINE\n"
                       "2 3 0 0.08 0 50 TRAN 2 3 1\n"
                       "1 3 0.08 0.24 0.005 100 LINE\n"
                       "2 4 0.02 0.06 0 0 LINE\n");
}

// A CDF bus card in the format's columns.
std::string BusCard(int number, const char* name, int type, double p_load, double q_load,
                    double p_gen, double q_gen, double desired, double max, double min,
                    double g = 0, double b = 0) {
  // `max` and `min` mean different things by bus type: voltage limits on a type 1 card, Mvar
  // limits on types 2 and 3. Zeros on a type 0 card count as limits not given.
  char card[160];
  // The card fills 127 columns and a newline, well within the buffer. The widths are minimum
  // widths: a value too long for its field pushes all later fields to the right, and the import
  // would then read the wrong columns.
  std::snprintf(card, sizeof card,
                "%4d %-12s %2d%3d %2d %6.3f%7.2f%9.1f%10.1f%8.1f%8.1f %7.1f %6.3f%8.3f%8.3f%8.4f"
                "%8.4f %4d\n",
                number, name, 1, 1, type, 1.0, 0.0, p_load, q_load, p_gen, q_gen, 0.0, desired, max,
                min, g, b, 0);
  return card;
}

// A CDF branch card in the format's columns.
std::string BranchCard(int tap_bus, int z_bus, double r, double x, double b, int rating = 0,
                       double ratio = 0, double angle = 0) {
  char card[160];
  // The card fills 90 columns. The flag in column 19 is 1 for a branch with a ratio and 0 for a
  // line. R and X are printed with 5 decimals, so an impedance below 0.000005 would turn into 0 on
  // the card.
  std::snprintf(card, sizeof card,
                "%4d %4d %2d%2d  %1d %1d%10.5f%11.5f%10.4f%5d %5d %5d %4d %1d  %6.3f %7.2f\n",
                tap_bus, z_bus, 1, 1, 1, ratio != 0 ? 1 : 0, r, x, b, rating, 0, 0, 0, 0, ratio,
                angle);
  return card;
}

// The title card, its MVA base of 1000 in columns 32-37.
const std::string CDF_TITLE = " 01/01/99 HAND                 1000.0  1999 W Three buses\n";

// `card` with `text` right-justified in its columns first..last (from 1).
std::string SetColumns(std::string card, int first, int last, const std::string& text) {
  // Columns count from 1 and both ends belong to the field: 124 to 127 is a width of 4, and "3"
  // goes in as three blanks and the digit. `text` must not be longer than the field, since the
  // width is unsigned and the difference would wrap.
  std::size_t width = static_cast<std::size_t>(last) - static_cast<std::size_t>(first) + 1;
  // Exactly as many characters go in as come out, so the columns behind the field stay where they
  // are. `card` is a copy, and the caller's card is unchanged.
  return card.replace(static_cast<std::size_t>(first) - 1, width,
                      std::string(width - text.size(), ' ') + text);
}

// The base of 1000 MVA makes every rebased value differ by a factor of 10 from the card, so a
// missing or doubled conversion shows in the numbers.
TEST(RunImport, ACdfCaseReadsItsColumnsRebasesAndMovesLoadBusGeneration) {
  // Columns as the format describes them: the title's base of 1000 MVA,
  // voltage limits on a type 1 card, generation at a type 0 bus.
  std::string text = CDF_TITLE + "BUS DATA FOLLOWS                 3 ITEMS\n" +
                     BusCard(1, "North 1", 3, 0, 0, 100, 0, 1.04, 50, -20) +
                     BusCard(2, "South", 1, 60, 20, 0, 0, 0, 1.07, 0.93, 0, 0.05) +
                     BusCard(3, "", 0, 30, 10, 10, 5, 0, 0, 0) + "-999\n" +
                     "BRANCH DATA FOLLOWS              2 ITEMS\n" +
                     BranchCard(1, 2, 0.002, 0.006, 0.6, 120) +
                     BranchCard(2, 3, 0.0, 0.008, 0.0, 0, 0.95, 0.0) + "-999\nEND OF DATA\n";
  ImportResult r = ImportText(text, ".txt");
  EXPECT_EQ(r.status, 0) << r.err;
  // The shunt of 0.05 is in per unit on the case's own base: 0.05 * 1000 = 50 Mvar. Two buses get
  // assumed voltage limits: bus 1, whose limit columns hold Mvar, and bus 3, whose columns hold
  // zeros.
  EXPECT_EQ(r.err,
            "CASE:1: note: impedances and line charging rebased from 1000 MVA to 100 MVA\n"
            "CASE:4: warning: bus 2: shunt of 50 Mvar left out (the network model holds no bus "
            "shunts)\n"
            "CASE:5: warning: generator at load bus 3 (10 MW, 5 Mvar) becomes a negative load\n"
            "CASE:9: warning: branch 2-3: transformer tap 0.95 taken as 1 (gridflow only reports a "
            "tap)\n"
            "CASE: note: voltage limits 0.95 and 1.05 pu for the 2 buses whose limits the case "
            "does not give\n"
            "CASE: IEEE Common Data Format converted to standard output: 3 buses, 1 generator, 2 "
            "branches (1 transformer)\n"
            "CASE: 3 warnings\n"
            "CASE: the solution will differ from the case's own: 1 bus shunt left out, 1 "
            "transformer tap taken as 1\n");
  std::string name = testing_support::ProcessFileName("case", ".txt");
  // Checks the fixture, not the import: a title edited by hand easily moves the base out of
  // columns 32-37, counted from 1, which are offset 31 here.
  ASSERT_EQ(CDF_TITLE.substr(31, 6), "1000.0");
  // X of 0.006 on 1000 MVA is 0.0006 on 100 MVA; charging goes the other way, 0.6 / 2 * 10 = 3.
  // Bus 3 keeps 30 - 10 = 20 MW and 10 - 5 = 5 Mvar. Fields of a record are parted by blanks, so
  // "North 1" loses its blank, and a blank name becomes Bus3.
  EXPECT_EQ(r.out,
            "01/01/99 HAND                 1000.0  1999 W Three buses\n"
            "converted from " +
                name +
                " (IEEE Common Data Format), per unit on 100 MVA\n"
                "3\n1\n2\n1\n"
                "1 North1 0 0 0.95 1.05\n"
                "2 South 0.6 0.2 0.93 1.07\n"
                "3 Bus3 0.2 0.05 0.95 1.05\n"
                "1 1 1.04 0.5 -0.2\n"
                "1 2 0.0002 0.0006 3 120 LINE\n"
                "2 3 0 0.0008 0 0 TRAN 2 3 0.95\n");
}

// Cases that are malformed or that the network model cannot hold: each is
// refused with its findings, and nothing is written.
struct RefusedCase {
  // Shown as the trace of a failure; it is the only thing that tells which entry of the long table
  // went wrong.
  const char* what;
  std::string text;
  std::string findings;  // the report before its summary
};

// Changes the first match only, unlike Replaced, so `from` has to be long enough to begin with the
// intended row. If it is not found, the returned text is no case at all, and the expected findings
// then fail to match instead of the unchanged fixture being converted.
std::string With(const std::string& from, const std::string& to) {
  std::string text = THREE_BUS;
  std::size_t at = text.find(from);
  if (at == std::string::npos) return "the fixture has no " + from;
  return text.replace(at, from.size(), to);
}

const std::string CDF_BUSES = CDF_TITLE + "BUS DATA FOLLOWS\n" +
                              BusCard(1, "A", 3, 0, 0, 10, 0, 1.0, 10, -10) +
                              BusCard(2, "B", 0, 10, 0, 0, 0, 0, 0, 0);

TEST(RunImport, MalformedAndBeyondModelCasesAreRefusedWithTheirFindings) {
  // The fixture's transformer, reported also when the case is refused.
  const std::string taps =
      "CASE:16: warning: branch 2-3: transformer tap 0.975 taken as 1 (gridflow only reports a "
      "tap)\n";
  // A well-formed card for the last three cases of the table. One puts a bad card after it, one
  // overwrites columns 41-49, and one cuts it after column 106, where the fields beyond the end of
  // the card read as blank.
  const std::string swing_card = BusCard(1, "A", 3, 0, 0, 10, 0, 1.0, 10, -10);
  const RefusedCase cases[] = {
      {"no base", With("mpc.baseMVA = 100;\n", ""), "CASE: error: no mpc.baseMVA\n"},
      {"base 0", With("mpc.baseMVA = 100;", "mpc.baseMVA = 0;"),
       "CASE:4: error: mpc.baseMVA is not a positive number\n"},
      {"version 1", With("mpc.version = '2';", "mpc.version = '1';"),
       "CASE:3: error: mpc.version is not '2': only version 2 case files are read\n"},
      {"version 1 function",
       With("function mpc = three", "function [baseMVA, bus, gen, branch] = three"),
       "CASE:1: error: a version 1 case file (function [baseMVA, bus, gen, branch] = ...): only "
       "version 2 files (mpc.baseMVA, mpc.bus, ...) are read\n"},
      {"short rows",
       With("  1 3 0 0 0 0 1 1 0 138 1 1.05 0.95;\n  2 1 50 20 0 0 1 1 0 138 1 1.05 0.95;\n  3 2 "
            "30 10 0 0 1 1 0 138 1 1.05 0.95;",
            "  1 3 0 0 0 0 1 1 0 138 1 1.05;\n  2 1 50 20 0 0 1 1 0 138 1 1.05;\n  3 2 30 10 0 "
            "0 1 1 0 138 1 1.05;"),
       "CASE:6: error: mpc.bus: rows of 12 values; a row has at least 13 (bus_i type Pd Qd Gs "
       "Bs area Vm Va baseKV zone Vmax Vmin)\n"},
      {"ragged rows", With("  2 1 50 20 0 0 1 1 0 138 1 1.05 0.95;", "  2 1 50 20 0 0 1;"),
       "CASE:7: error: mpc.bus: a row of 7 values after rows of 13\n"},
      {"not a number", With("  2 1 50 20", "  2 1 fifty 20"),
       "CASE:7: error: mpc.bus: 'fifty' is not a number\n"},
      {"two points", With("  2 1 50 20", "  2 1 5.0.1 20"),
       "CASE:7: error: mpc.bus: '5.0.1' is not a number\n"},
      {"control characters", With("  2 1 50 20", "  2 1 'P\x1b[2J' 20"),
       "CASE:7: error: mpc.bus: the string 'P\\x1B[2J' is not a number\n"},
      {"no closing bracket", THREE_BUS.substr(0, THREE_BUS.find("];\nmpc.bus_name")),
       "CASE:14: error: mpc.branch: the file ends before the closing ]\n"},
      {"open string", With("'Town';", "'Town;"),
       "CASE:21: error: a string that does not end on its line\n"},
      {"statement", With("mpc.version = '2';", "x = 2;"),
       "CASE:3: error: 'x' begins no statement of a MATPOWER case file (mpc.NAME = ...)\n"},
      {"indexed", With("mpc.version = '2';", "mpc.bus(:, 13) = 0.9;"),
       "CASE:3: error: mpc.bus is followed by '(': only whole fields (mpc.NAME = ...) are "
       "assigned\n"},
      {"twice", With("mpc.version = '2';", "mpc.baseMVA = 100;"),
       "CASE:4: error: mpc.baseMVA is assigned a second time (first on line 3)\n"},
      {"bus type", With("  3 2 30 10", "  3 5 30 10"),
       "CASE:8: error: mpc.bus: bus 3: type 5 is not 1, 2, 3 or 4\n"},
      {"bus number", With("  3 2 30 10", "  3.5 2 30 10"),
       "CASE:8: error: mpc.bus: bus_i 3.5 is not a bus number (a whole number from 1 to "
       "999999999)\n"},
      {"NaN", With("  2 1 50 20", "  2 1 NaN 20"), "CASE:7: error: mpc.bus: bus 2: Pd is NaN\n"},
      {"infinite load", With("  2 1 50 20", "  2 1 -Inf 20"),
       "CASE:7: error: mpc.bus: bus 2: Pd is -Inf\n"},
      {"names", With("  'Mill';\n", ""), "CASE:19: error: mpc.bus_name has 2 names for 3 buses\n"},
      {"no gen", With("mpc.gen = [", "mpc.generators = ["), "CASE: error: no mpc.gen\n"},
      {"bus twice", With("  3 2 30 10", "  2 2 30 10"),
       "CASE:8: error: bus 2 is given twice (first on line 7)\n"
       "CASE:12: error: generator: bus 3 is not in the case\n"
       "CASE:16: error: branch 2-3: bus 3 is not in the case\n"
       "CASE:17: error: branch 1-3: bus 3 is not in the case\n"},
      {"no swing", With("  1 3 0 0", "  1 2 0 0"),
       taps + "CASE: error: no swing bus (bus type 3)\n"},
      {"two swings", With("  3 2 30 10", "  3 3 30 10"),
       "CASE:8: error: bus 3 is a second swing bus (type 3) after bus 1: gridflow has one swing "
       "bus\n" +
           taps},
      {"swing off", With("  1 0 0 100 -50 1.04 100 1", "  1 0 0 100 -50 1.04 100 0"),
       "CASE:6: error: the swing bus 1 has no generator in service\n"
       "CASE:11: note: generator at bus 1 is out of service: left out\n" +
           taps},
      {"zero impedance", With("  1 2 0.02 0.06", "  1 2 0 0"),
       "CASE:15: error: branch 1-2 has R and X both 0: gridflow holds no zero impedance\n" + taps},
      {"tiny impedance", With("  1 2 0.02 0.06", "  1 2 1e-200 1e-200"),
       "CASE:15: error: branch 1-2: impedance too small (R*R + X*X is 0)\n" + taps},
      {"loop", With("  1 3 0.08", "  3 3 0.08"),
       taps + "CASE:17: error: branch 3-3 joins a bus to itself\n"},
      {"huge load", With("  2 1 50 20", "  2 1 5e300 20"),
       "CASE:7: error: bus 2: P load 5e+300 MW is beyond what a network data file holds "
       "(1.7E38, in per unit on 100 MVA)\n" +
           taps},
      {"unknown end", With("  1 3 0.08", "  1 9 0.08"),
       taps + "CASE:17: error: branch 1-9: bus 9 is not in the case\n"},
      {"empty", "", "CASE: error: empty file: not a case file\n"},
      {"neither format", "title\nnot a section\n",
       "CASE: error: neither an IEEE Common Data Format file (a title card, then BUS DATA "
       "FOLLOWS) nor a MATPOWER case file (mpc.bus = [...])\n"},
      {"cdf no base", " 01/01/99 HAND\nBUS DATA FOLLOWS\n",
       "CASE:1: error: MVA base (columns 32-37) is blank\n"},
      {"cdf bus data without -999", CDF_BUSES + "BRANCH DATA FOLLOWS\n-999\n",
       "CASE:5: error: the bus data that start on line 2 have no -999 card before BRANCH DATA "
       "FOLLOWS\n"},
      {"cdf bus data unended", CDF_BUSES,
       "CASE:2: error: the bus data that start here have no -999 card\n"},
      {"cdf no branch data", CDF_BUSES + "-999\nEND OF DATA\n",
       "CASE: error: no BRANCH DATA FOLLOWS card after the bus data\n"},
      {"cdf branch data unended", CDF_BUSES + "-999\nBRANCH DATA FOLLOWS\n",
       "CASE:6: error: the branch data that start here have no -999 card\n"},
      {"cdf bus type",
       CDF_TITLE + "BUS DATA FOLLOWS\n" + swing_card +
           SetColumns(BusCard(2, "B", 0, 10, 0, 0, 0, 0, 0, 0), 25, 26, "7"),
       "CASE:4: error: bus type (columns 25-26) is 7: not a whole number from 0 to 3\n"},
      {"cdf number", CDF_TITLE + "BUS DATA FOLLOWS\n" + SetColumns(swing_card, 41, 49, "x.0"),
       "CASE:3: error: load MW (columns 41-49) is not a number: 'x.0'\n"},
      {"cdf blank field", CDF_TITLE + "BUS DATA FOLLOWS\n" + swing_card.substr(0, 106) + "\n",
       "CASE:3: error: shunt conductance G (columns 107-114) is blank\n"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The CDF entries are also written with the extension .m and still get CDF findings: the
    // format is told from the contents, not from the name.
    ImportResult r = ImportText(c.text);
    EXPECT_EQ(r.status, 1);
    // Holds for every entry, also for those whose error comes late: no part of a network is
    // written before the whole case is accepted.
    EXPECT_EQ(r.out, "");
    // Derives the summary from the findings, so an entry need not state its own totals. The colons
    // on both sides keep the words from being counted inside a message.
    auto count = [&](const char* severity) {
      int n = 0;
      for (std::size_t at = c.findings.find(severity); at != std::string::npos;
           at = c.findings.find(severity, at + 1)) {
        ++n;
      }
      return n;
    };
    int errors = count(": error: ");
    int warnings = count(": warning: ");
    // The entry "bus twice" has four errors, so its summary is "CASE: 4 errors"; one error takes
    // the singular.
    std::string summary = "CASE: " + std::to_string(errors) + (errors == 1 ? " error" : " errors");
    // Notes are not part of the summary. The singular is enough here, because the only warning in
    // the table is the one in `taps`, at most once for an entry.
    if (warnings > 0) summary += ", " + std::to_string(warnings) + " warning";
    EXPECT_EQ(r.err, c.findings + summary + "\nCASE: refused: no network written\n");
  }
}

// The four-bus example of Grainger and Stevenson (their Examples 9.2 and
// 9.5): 230 kV lines on 100 MVA, the generator at bus 4 holding 1.02 pu
// within 100 Mvar. QG stands for its Mvar as the case gives them, QMAX for
// its upper limit. The generator row is on line 11.
const std::string CASE4GS =
    "function mpc = case4gs\n"
    "%CASE4GS  Four-bus example of Grainger and Stevenson\n"
    "mpc.version = '2';\n"
    "mpc.baseMVA = 100;\n"
    "mpc.bus = [\n"
    "  1 3 50 30.99 0 0 1 1 0 230 1 1.1 0.9;\n"
    "  2 1 170 105.35 0 0 1 1 0 230 1 1.1 0.9;\n"
    "  3 1 200 123.94 0 0 1 1 0 230 1 1.1 0.9;\n"
    "  4 2 80 49.58 0 0 1 1 0 230 1 1.1 0.9;\n"
    "];\n"
    "mpc.gen = [\n"
    "  4 318 QG QMAX -100 1.02 100 1;\n"
    "  1 0 0 100 -100 1 100 1;\n"
    "];\n"
    "mpc.branch = [\n"
    "  1 2 0.01008 0.0504 0.1025 250 250 250 0 0 1;\n"
    "  1 3 0.00744 0.0372 0.0775 250 250 250 0 0 1;\n"
    "  2 4 0.00744 0.0372 0.0775 250 250 250 0 0 1;\n"
    "  3 4 0.01272 0.0636 0.1275 250 250 250 0 0 1;\n"
    "];\n";

// The values go in as text, so "Inf" can stand for a limit as well as a number. The lines keep
// their numbers whatever is put in.
std::string Case4gs(const std::string& q_gen, const std::string& q_max) {
  return Replaced(Replaced(CASE4GS, "QG", q_gen), "QMAX", q_max);
}

TEST(RunImport, TheFourBusCaseGetsATrueClosingLine) {
  const std::string converted =
      "CASE: MATPOWER case converted to standard output: 4 buses, 2 generators, 4 branches (0 "
      "transformers)\n";
  // Without a limit in the way, gridflow gives the published solution:
  // bus 4 then needs about 181 Mvar.
  ImportResult unlimited = ImportText(Case4gs("0", "Inf"));
  // The import turns Inf into a limit of 9999 Mvar, far above what bus 4 needs, so no limit acts
  // in this run.
  ASSERT_EQ(unlimited.status, 0) << unlimited.err;
  Solved free = Solve(unlimited.out);
  ASSERT_FALSE(free.st->data_file.io.io_failed) << free.screen;
  // Bus 1 is left out: it is the swing bus, whose voltage is given and not solved. The angles are
  // published to 0.001 degree here, so they get the same narrow tolerance as the magnitudes.
  const PublishedBus published[] = {{2, 0.982, -0.976}, {3, 0.969, -1.872}, {4, 1.020, 1.523}};
  for (const PublishedBus& p : published) {
    SCOPED_TRACE(p.bus);
    EXPECT_NEAR(free.st->run.bus_v_polar[p.bus].re, p.magnitude, 0.0006);
    EXPECT_NEAR(free.st->run.bus_v_polar[p.bus].im * RAD_TO_DEG, p.degrees, 0.0006);
  }
  // Generators count in the order of their rows, and bus 4 has the first row. So generator 1 is
  // the one at bus 4, not the swing generator.
  EXPECT_NEAR(free.st->run.gen_q[1] * BASE_MVA, 181.4, 0.1);

  // The case as published gives no Mvar for the generator: the closing line
  // says that a limit may be reached, and at 100 Mvar it is.
  ImportResult as_published = ImportText(Case4gs("0", "100"));
  // The case's 0 Mvar lie within -100 to 100, so there is nothing to warn of, although the
  // solution does reach the limit. That is why the closing line carries its condition.
  EXPECT_EQ(as_published.err,
            converted +
                "CASE: no problems found\n"
                "CASE: the network holds all that the case gives: its solution should agree with "
                "the case's own unless a generator reaches a reactive limit: gridflow holds it "
                "there\n");
  Solved held = Solve(as_published.out);
  // Shows that the limit acted during the solution; the Mvar value and the voltage below show its
  // effect.
  EXPECT_NE(held.screen.find(" Gen 1 at max var limit"), std::string::npos) << held.screen;
  EXPECT_NEAR(held.st->run.gen_q[1] * BASE_MVA, 100, 0.1);  // within the 0.1 Mvar tolerance
  // Held at 100 instead of about 181 Mvar, the generator cannot keep 1.02 pu: bus 4 falls to about
  // 0.982 pu.
  EXPECT_NEAR(free.st->run.bus_v_polar[4].re - held.st->run.bus_v_polar[4].re, 0.038, 0.001);

  // A case that carries its solved 181.42 Mvar: they pass the limit, so the
  // solution will differ, and the warning says where.
  ImportResult solved = ImportText(Case4gs("181.42", "100"));
  // Mvar outside the limits are a warning, not a reason to refuse: the network is still written.
  EXPECT_EQ(solved.status, 0);
  EXPECT_EQ(solved.err,
            "CASE:12: warning: generator at bus 4: its 181.42 Mvar in the case lie outside Q min "
            "-100 to Q max 100 Mvar: gridflow holds it at the limit, so the voltages differ\n" +
                converted +
                "CASE: 1 warning\n"
                "CASE: the solution will differ from the case's own: 1 generator outside its var "
                "limits in the case\n");
}

// A CDF case whose generator bus 2 leaves its var limits blank and holds
// the voltage of bus 3, and whose swing bus stands at 5 degrees and holds
// the voltage of bus 3 too.
TEST(RunImport, WhatACdfCaseControlsOtherwiseIsNamedAndCounted) {
  // The inner call sets the angle in columns 34-40, the outer one the controlled bus in columns
  // 124-127. Both keep the card's length, so their order does not matter.
  std::string swing =
      SetColumns(SetColumns(BusCard(1, "North", 3, 0, 0, 100, 0, 1.04, 50, -20), 34, 40, "5.0"),
                 124, 127, "3");
  std::string remote =
      SetColumns(BusCard(2, "South", 2, 60, 20, 40, 10, 1.02, 0, 0), 124, 127, "3");
  // BusCard would print 0.000 in both fields. The blanks have to be written over them, because
  // this test is about limits that are absent. Offset 90 is column 91.
  remote.replace(90, 16, std::string(16, ' '));  // columns 91-106 blank
  const std::string text = CDF_TITLE + "BUS DATA FOLLOWS\n" + swing + remote +
                           BusCard(3, "East", 0, 30, 10, 0, 0, 0, 0, 0) + "-999\n" +
                           "BRANCH DATA FOLLOWS\n" + BranchCard(1, 2, 0.002, 0.006, 0.6, 120) +
                           BranchCard(2, 3, 0.002, 0.008, 0.0) +
                           BranchCard(1, 3, 0.002, 0.008, 0.0) + "-999\nEND OF DATA\n";
  ImportResult r = ImportText(text, ".txt");
  EXPECT_EQ(r.status, 0) << r.err;
  // Each generator card draws two warnings, which makes four. All three buses get assumed voltage
  // limits, since the limit columns of types 2 and 3 do not hold voltages.
  EXPECT_EQ(r.err,
            "CASE:1: note: impedances and line charging rebased from 1000 MVA to 100 MVA\n"
            "CASE:3: warning: bus 1: the swing bus's angle of 5 degrees is taken as 0: every "
            "angle of the solution is shifted by -5 degrees from the case's own\n"
            "CASE:3: warning: bus 1 controls the voltage of bus 3 (columns 124-127): gridflow "
            "holds bus 1 itself at 1.04 pu\n"
            "CASE:4: warning: generator at bus 2: the case gives no var limits (columns 91-106 "
            "blank): gridflow takes Q max and Q min as 0 Mvar, so it gives no Mvar and cannot "
            "hold its voltage\n"
            "CASE:4: warning: bus 2 controls the voltage of bus 3 (columns 124-127): gridflow "
            "holds bus 2 itself at 1.02 pu\n"
            "CASE: note: voltage limits 0.95 and 1.05 pu for the 3 buses whose limits the case "
            "does not give\n"
            "CASE: IEEE Common Data Format converted to standard output: 3 buses, 2 generators, 3 "
            "branches (0 transformers)\n"
            "CASE: 4 warnings\n"
            "CASE: the solution will differ from the case's own: 1 generator without var limits "
            "held at 0 Mvar, the swing bus's angle taken as 0, 2 remote voltage controls made "
            "local\n");
  // What the warnings say is what gridflow does: bus 2 loses its voltage.
  Solved s = Solve(r.out);
  ASSERT_FALSE(s.st->data_file.io.io_failed) << s.screen << r.out;
  // The text stops before the word for the limit: both limits are 0, so it may be the upper or the
  // lower one that the generator is held at.
  EXPECT_NE(s.screen.find(" Gen 2 at "), std::string::npos) << s.screen;
  EXPECT_GT(std::abs(s.st->run.bus_v_polar[2].re - 1.02), 0.001);
  // Exactly zero, not nearly: the angle of the swing bus is set and never updated by the
  // iterations, so the case's 5 degrees must leave no trace.
  EXPECT_EQ(s.st->run.bus_v_polar[1].im, 0.0);
}

TEST(RunImport, AnOutputNameTheDialogCannotTypeGetsANote) {
  std::string output = testing_support::ProcessFileName("a-rather-long-output-name", ".dat");
  // Keeps the test meaningful: the process-dependent part of the name varies, and a name of 25
  // characters or fewer would rightly get no note.
  ASSERT_GT(output.size(), 25u);
  ImportResult r = Import(EXAMPLES + "case9.m", output);
  std::remove(output.c_str());
  EXPECT_EQ(r.status, 0) << r.err;
  // The leading newline makes the note start its own line, prefixed with the output name instead
  // of the case. The line after it still says that no problems were found, so a note does not
  // count as one.
  EXPECT_NE(r.err.find("\n" + output +
                       ": note: the name is longer than 25 characters: gridflow's dialog, which "
                       "takes a typed name of at most 25, cannot open it by this name\nCASE: no "
                       "problems found\n"),
            std::string::npos)
      << r.err;
  std::string short_output = testing_support::ProcessFileName("nine", ".dat");
  ImportResult fits = Import(EXAMPLES + "case9.m", short_output);
  std::remove(short_output.c_str());
  // This case draws no other note, so the word alone is enough to look for.
  EXPECT_EQ(fits.err.find("note:"), std::string::npos) << fits.err;
}

// A MATPOWER case of `buses` buses (bus 1 the swing), `generators` in
// service at buses 1, 2, ..., and `branches`: a chain from bus 1, then lines
// parallel to its first link; the first `transformers` of them with a tap
// of 0.98.
std::string GeneratedCase(int buses, int generators, int branches, int transformers) {
  std::string text = "mpc.baseMVA = 100;\nmpc.bus = [\n";
  for (int k = 1; k <= buses; ++k) {
    // Buses 2 to `generators` are generator buses, to match the rows below. `generators` must be
    // at least 1 and at most `buses`, or the swing bus has no generator or a generator has no bus.
    text += std::to_string(k) +
            (k == 1            ? " 3"
             : k <= generators ? " 2"
                               : " 1") +
            " 10 2 0 0 1 1 0 138 1 1.05 0.95;\n";
  }
  text += "];\nmpc.gen = [\n";
  for (int g = 1; g <= generators; ++g) {
    text += std::to_string(g) + " 10 0 50 -50 1.0 100 1 100 0;\n";
  }
  text += "];\nmpc.branch = [\n";
  for (int l = 1; l <= branches; ++l) {
    // The chain takes buses - 1 branches, and the rest join buses 1 and 2 again. With 25 buses and
    // 40 branches that is 24 links and 16 parallel lines. Fewer than buses - 1 branches would
    // leave the last buses unconnected.
    int from = l < buses ? l : 1;
    int to = l < buses ? l + 1 : 2;
    // A ratio of 0 makes the branch a line, so the tap alone decides how many transformers the
    // import counts.
    text += std::to_string(from) + " " + std::to_string(to) + " 0.01 0.05 0 0 0 0 " +
            (l <= transformers ? "0.98" : "0") + " 0 1;\n";
  }
  return text + "];\n";
}

TEST(RunImport, ACaseBeyondTheCapacitiesIsRefusedWithItsCounts) {
  struct Size {
    int buses, generators, branches, transformers;
    bool refused;
  };
  // The first entry fills every capacity exactly and must be accepted. The next four pass one
  // limit each by one. The last has only its buses over the limit and a single generator and
  // transformer, which checks the singular words.
  const Size sizes[] = {
      {25, 20, 40, 10, false}, {26, 20, 40, 10, true}, {25, 21, 40, 10, true},
      {25, 20, 41, 10, true},  {25, 20, 40, 11, true}, {26, 1, 25, 1, true},
  };
  for (const Size& s : sizes) {
    // Packs the four sizes into one number for the trace: 25, 20, 40 and 10 give 25204010.
    SCOPED_TRACE(s.buses * 1000000 + s.generators * 10000 + s.branches * 100 + s.transformers);
    ImportResult r = ImportText(GeneratedCase(s.buses, s.generators, s.branches, s.transformers));
    EXPECT_EQ(r.status, s.refused ? 1 : 0) << r.err;
    auto counted = [](int n, const char* one, const char* many) {
      return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    // All four counts are expected even when only one is too large, so that the reader of the
    // report sees the whole size at once.
    std::string counts =
        "CASE: error: too large for gridflow: " + counted(s.buses, "bus", "buses") +
        " (at most 25), " + counted(s.generators, "generator", "generators") + " (at most 20), " +
        counted(s.branches, "branch", "branches") + " (at most 40), " +
        counted(s.transformers, "transformer", "transformers") + " (at most 10)\n";
    // Compares both ways: the line must be there for a refused case and must be absent for an
    // accepted one.
    EXPECT_EQ(r.err.find(counts) != std::string::npos, s.refused) << r.err;
    if (!s.refused) {
      // The largest accepted network must also pass gridflow's own reader. If the import allowed
      // more than the reader holds, this would fail. Only the reading is checked, not that the
      // solution converges.
      EXPECT_FALSE(Solve(r.out).st->data_file.io.io_failed);
    }
  }
}

TEST(RunImport, TheThirtyBusCaseIsRefusedAndNoFileWritten) {
  // The IEEE 30-bus case's counts: 30 buses, 6 generators, 41 branches of
  // which 4 are transformers.
  std::string name = testing_support::ProcessFileName("ieee30", ".m");
  // Only the counts are those of the real case; the network itself is the generated chain. It is
  // too large in two ways, 30 buses and 41 branches.
  std::ofstream(name, std::ios::binary) << GeneratedCase(30, 6, 41, 4);
  std::string output = testing_support::ProcessFileName("ieee30", ".dat");
  ImportResult r = Import(name, output);
  std::remove(name.c_str());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "CASE:43: warning: branch 1-2: transformer tap 0.98 taken as 1 (gridflow only reports "
            "a tap)\n"
            "CASE:44: warning: branch 2-3: transformer tap 0.98 taken as 1 (gridflow only reports "
            "a tap)\n"
            "CASE:45: warning: branch 3-4: transformer tap 0.98 taken as 1 (gridflow only reports "
            "a tap)\n"
            "CASE:46: warning: branch 4-5: transformer tap 0.98 taken as 1 (gridflow only reports "
            "a tap)\n"
            "CASE: error: too large for gridflow: 30 buses (at most 25), 6 generators (at most "
            "20), 41 branches (at most 40), 4 transformers (at most 10)\n"
            "CASE: 1 error, 4 warnings\n"
            "CASE: refused: no network written\n");
  // A refused case must not leave even an empty output file, which could be taken for a network
  // later.
  EXPECT_FALSE(FileExists(output));
}

TEST(RunImport, TheNetworkGoesToTheOutputFileAndFailuresAreReported) {
  std::string output = testing_support::ProcessFileName("nine", ".dat");
  ImportResult r = Import(EXAMPLES + "case9.m", output);
  EXPECT_EQ(r.status, 0) << r.err;
  // With an output name given, nothing goes to standard output; the report stays on the error
  // stream.
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("CASE: MATPOWER case converted to " + output + ": 9 buses"),
            std::string::npos)
      << r.err;
  // Both destinations must receive the same text. The second import reads the same case path, so
  // the titles agree too.
  EXPECT_EQ(testing_support::FileText(output), Import(EXAMPLES + "case9.m").out);
  std::remove(output.c_str());

  ImportResult missing = Import("no-such-case.m");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err,
            "CASE: error: cannot open: No such file or directory\nCASE: 1 error\n"
            "CASE: refused: no network written\n");
  ImportResult folder = Import(CASES);
  // Only the first line is compared. The path given is a folder that exists, so the message
  // differs from that for a missing file.
  EXPECT_EQ(folder.err.substr(0, folder.err.find('\n')),
            "CASE: error: cannot open: it is a directory");

  // A full disk is a failure, not a network written.
  ImportResult full = Import(EXAMPLES + "case9.m", "/dev/full");
  EXPECT_EQ(full.status, 1);
  // The whole report is this one line: a failed write replaces the summary of the conversion,
  // which would otherwise claim a result.
  EXPECT_EQ(full.err, "/dev/full: error: cannot write: No space left on device\n");
  // A stream without a buffer is in a failed state from the start. No system call fails here, so
  // the message gives no reason.
  std::ostream gone(nullptr);  // a standard output that takes nothing
  std::ostringstream report;
  EXPECT_EQ(RunImport(EXAMPLES + "case9.m", "", gone, report), 1);
  EXPECT_EQ(report.str(), "standard output: error: cannot write\n");

  ImportResult unwritable = Import(EXAMPLES + "case9.m", "no-such-folder/nine.dat");
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_EQ(unwritable.err,
            "no-such-folder/nine.dat: error: cannot write: No such file or directory\n");

  // Names that hold control characters reach the terminal escaped.
  std::ostringstream unused, escaped;
  // RunImport is called directly, since Import looks for the raw path in the report and the report
  // holds the escaped one. The byte 9B lies above ASCII but is a control character too, and it has
  // to be escaped like 1B.
  EXPECT_EQ(RunImport("no\x1b[2J\x9b.m", "", unused, escaped), 1);
  EXPECT_EQ(escaped.str(),
            "no\\x1B[2J\\x9B.m: error: cannot open: No such file or directory\n"
            "no\\x1B[2J\\x9B.m: 1 error\nno\\x1B[2J\\x9B.m: refused: no network written\n");
  // The output name goes through the same escaping as the case name.
  ImportResult escaped_output = Import(EXAMPLES + "case9.m", "no-such-folder/\x1b.dat");
  EXPECT_EQ(escaped_output.err,
            "no-such-folder/\\x1B.dat: error: cannot write: No such file or directory\n");
}

// RunImport of `case_path` to standard output under an address-space limit.
testing_support::LimitedRun ImportUnderLimit(const std::string& case_path, rlim_t limit_bytes) {
  // The network text goes to a local stream and is dropped; the report goes to the stream that the
  // runner hands in. What comes back is the status, a signal if one ended the run, and the last
  // line.
  return testing_support::RunUnderMemoryLimit(
      [&](std::ostream& err) {
        std::ostringstream out;
        return RunImport(case_path, "", out, err);
      },
      limit_bytes);
}

TEST(RunImport, ALargeCaseUnderAMemoryLimitEndsWithOneLineNeverAnAbort) {
  // Checked before the large file is written, so a skipped test leaves nothing behind.
  if (testing_support::ADDRESS_SPACE_RESERVED)
    GTEST_SKIP() << "an address-space limit stops the sanitizer itself";
  // A 64 MiB case of 1.6 million buses: read whole within 2 GB (and refused
  // as too large for gridflow), out of memory within 160 MB.
  std::string name = testing_support::ProcessFileName("huge", ".m");
  {
    // The inner block closes the file before it is imported, so that all buffered text has reached
    // it.
    std::ofstream file(name, std::ios::binary);
    // The other matrices come first and are tiny, so nearly all of the file, and of the memory
    // needed, is the bus matrix.
    file << "mpc.baseMVA = 100;\nmpc.gen = [1 0 0 10 -10 1 100 1];\nmpc.branch = [];\n"
            "mpc.bus = [\n1 3 10 2 0 0 1 1 0 138 1 1.05 0.95;\n";
    const std::string rest = " 1 10 2 0 0 1 1 0 138 1 1.05 0.95;\n";
    // The size of the file ends the loop, not a count of buses. With seven digits for the bus
    // number a row takes 42 bytes, which gives about 1.6 million rows in 64 MiB.
    for (long bus = 2; file.tellp() < (std::streampos{64} << 20); ++bus) file << bus << rest;
    file << "];\n";
  }
  testing_support::LimitedRun roomy = ImportUnderLimit(name, rlim_t{2} << 30);
  testing_support::LimitedRun tight = ImportUnderLimit(name, rlim_t{160} << 20);
  std::remove(name.c_str());
  // Both runs end with status 1, so the last line is what tells a refusal for size from a lack of
  // memory. The signal is printed because an abort would show there and not in the status.
  EXPECT_EQ(roomy.status, 1) << "signal " << roomy.signal;
  EXPECT_EQ(roomy.last_line, name + ": refused: no network written");
  EXPECT_EQ(tight.status, 1) << "signal " << tight.signal;
  // Running out of memory must end in this line and an ordinary exit, also when the allocation
  // fails in the middle of reading the matrix.
  EXPECT_EQ(tight.last_line, name + ": error: out of memory: no network written");
}

}  // namespace

}  // namespace gridflow
