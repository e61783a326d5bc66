/*
 * Checks the command-line parser by running it on argument lists and comparing the exit status,
 * the text on the error stream and the filled-in options. An accepted command line leaves the
 * status without a value, while the misuses spelled out here give status 2 and one line that
 * begins with the program's name and ends by pointing to --help. The tables hold one command line
 * per row, and a scoped trace tells which row failed.
 */
#include "gridflow/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/option_parsing.h"

namespace gridflow {

namespace {

using Parsed = testing_support::ParsedOptions<Options>;

// Takes the list by value so that it can be moved on to the helper. The program name is passed
// apart from it, so a test lists just what follows the name on the command line.
Parsed Parse(std::vector<std::string> args) {
  return testing_support::ParseArguments<Options>("gridflow", std::move(args), ParseOptions);
}

TEST(ParseOptions, CheckTakesTheFilesThatFollow) {
  testing_support::ExpectCheckOptionCases<Options>("gridflow", ParseOptions);
}

// A file name counts as an operand of --check; on its own it is reported as an unknown argument.
TEST(ParseOptions, CheckWithoutAFileAndAFileWithoutCheckAreMisuse) {
  Parsed bare = Parse({"--check"});
  EXPECT_EQ(bare.status, 2);
  EXPECT_EQ(bare.err, "gridflow: --check needs a file; try gridflow --help\n");
  Parsed file = Parse({"a.dat"});
  EXPECT_EQ(file.status, 2);
  EXPECT_EQ(file.err, "gridflow: unknown argument 'a.dat'; try gridflow --help\n");
}

// An empty command line selects the dialog. The separate, attached (-onine.dat) and long
// (--output=) spellings must give the same output file, and -o may stand before --import as well
// as after it.
TEST(ParseOptions, ImportTakesACaseAndAnOptionalOutputFile) {
  struct Row {
    std::vector<std::string> args;
    Mode mode;
    std::string import_case, output_file;
  };
  const Row rows[] = {
      {{}, Mode::kDialog, "", ""},
      {{"--import", "case9.m"}, Mode::kImport, "case9.m", ""},
      {{"--import=case9.m", "-o", "nine.dat"}, Mode::kImport, "case9.m", "nine.dat"},
      {{"-onine.dat", "--import", "case9.m"}, Mode::kImport, "case9.m", "nine.dat"},
      {{"--import", "case9.m", "--output=nine.dat"}, Mode::kImport, "case9.m", "nine.dat"},
  };
  for (const Row& row : rows) {
    // The first row has no arguments, so taking args[0] without the test would read past the end
    // of an empty vector.
    SCOPED_TRACE(row.args.empty() ? "" : row.args[0]);
    Parsed p = Parse(row.args);
    EXPECT_FALSE(p.status.has_value()) << p.err;
    EXPECT_EQ(p.options.mode, row.mode);
    EXPECT_EQ(p.options.import_case, row.import_case);
    EXPECT_EQ(p.options.output_file, row.output_file);
  }
}

// An empty file name after -o is refused like a missing one would be useless. After "--" an option
// is taken as an operand, so --import is then an unknown argument.
TEST(ParseOptions, MisusesOfImportAreRefused) {
  struct Row {
    std::vector<std::string> args;
    std::string err;
  };
  const Row rows[] = {
      {{"--import"}, "gridflow: option '--import' needs an argument; try gridflow --help\n"},
      {{"-o", "x.dat"}, "gridflow: -o goes with --import; try gridflow --help\n"},
      {{"--import", "a.m", "-o", ""}, "gridflow: -o needs a file name; try gridflow --help\n"},
      {{"--import", "a.m", "b.m"}, "gridflow: unknown argument 'b.m'; try gridflow --help\n"},
      {{"--", "--import", "a.m"}, "gridflow: unknown argument '--import'; try gridflow --help\n"},
      {{"--check", "--import", "a.m"},
       "gridflow: --check goes alone, without other options; try gridflow --help\n"},
      {{"--import", "a.m", "--import", "b.m"},
       "gridflow: only one of --import, --solve and --contingencies may be given; try gridflow "
       "--help\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.err);
    Parsed p = Parse(row.args);
    EXPECT_EQ(p.status, 2);
    EXPECT_EQ(p.err, row.err);
  }
}

TEST(ParseOptions, SolveTakesACaseAndItsOptions) {
  Parsed p = Parse({"--solve", "case9.m", "--method", "fd", "--flat-start", "--tolerance", "1e-6",
                    "--max-iterations=7", "--q-limits", "--report", "full", "--results", "r.json",
                    "--csv", "out", "--timings"});
  // Ends the test on a refusal, since the fields compared below mean nothing then.
  ASSERT_FALSE(p.status.has_value()) << p.err;
  EXPECT_EQ(p.options.mode, Mode::kSolve);
  const SolveRequest& r = p.options.solve;
  EXPECT_EQ(r.case_path, "case9.m");
  EXPECT_EQ(r.method, powerflow::Method::kFastDecoupled);
  EXPECT_TRUE(r.flat_start && r.q_limits && r.full_report && r.timings);
  EXPECT_EQ(r.tolerance, 1e-6);
  EXPECT_EQ(r.max_iterations, 7);
  EXPECT_EQ(r.results_path, "r.json");
  EXPECT_EQ(r.csv_dir, "out");
  // With no further options the defaults must hold. The 0 in max_iterations means that no limit
  // was given, and cannot be confused with a given one, as the option refuses 0.
  Parsed plain = Parse({"--solve", "case9.m"});
  EXPECT_EQ(plain.options.solve.method, powerflow::Method::kNewtonRaphson);
  EXPECT_EQ(plain.options.solve.tolerance, 1e-8);
  EXPECT_EQ(plain.options.solve.max_iterations, 0);
  EXPECT_FALSE(plain.options.solve.q_limits);
}

// The value 1e-8x starts with a valid number, so its row shows that the whole argument must be a
// number, not just its beginning.
TEST(ParseOptions, MisusesOfSolveAreRefused) {
  struct Row {
    std::vector<std::string> args;
    std::string err;
  };
  const Row rows[] = {
      {{"--solve", "a.m", "--method", "gs"},
       "gridflow: --method is nr, fd or dc, not 'gs'; try gridflow --help\n"},
      {{"--solve", "a.m", "--tolerance", "0"},
       "gridflow: --tolerance takes a positive number, not '0'; try gridflow --help\n"},
      {{"--solve", "a.m", "--tolerance", "1e-8x"},
       "gridflow: --tolerance takes a positive number, not '1e-8x'; try gridflow --help\n"},
      {{"--solve", "a.m", "--max-iterations", "0"},
       "gridflow: --max-iterations takes a whole number from 1 to 10000, not '0'; try gridflow "
       "--help\n"},
      {{"--solve", "a.m", "--report", "short"},
       "gridflow: --report takes full, not 'short'; try gridflow --help\n"},
      {{"--q-limits"},
       "gridflow: --q-limits goes with --solve or --contingencies; try gridflow --help\n"},
      {{"--solve", "a.m", "-o", "x"},
       "gridflow: -o goes with --import, not with --solve; try gridflow --help\n"},
      {{"--solve", "a.m", "b.m"}, "gridflow: unknown argument 'b.m'; try gridflow --help\n"},
      {{"--solve", "a.m", "--import", "b.m"},
       "gridflow: only one of --import, --solve and --contingencies may be given; try gridflow "
       "--help\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.err);
    Parsed p = Parse(row.args);
    EXPECT_EQ(p.status, 2);
    EXPECT_EQ(p.err, row.err);
  }
}

}  // namespace

}  // namespace gridflow
