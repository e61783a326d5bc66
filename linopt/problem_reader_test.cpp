/*
 * Feeds small data files to ReadProblemFile and compares the filled LpProblem, the captured
 * console text and the final record number with exact expectations. Tests that start from an empty
 * problem go through ReadText, which writes the fixture file, runs the reader and gathers its
 * results. The tests for old table contents and for a missing file call the reader themselves,
 * because they need a prepared problem or a name with no file behind it. Refusals are
 * table-driven: each case pairs a file text with the whole report it must produce.
 */
#include "linopt/problem_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "common/console.h"
#include "tests/fixture_file.h"

namespace linopt {

namespace {

// What one read leaves behind, returned by value so that a test can examine it after the console
// and stream inside ReadText are gone.
struct Read {
  LpDataFile file;
  LpProblem problem;
  std::string console_text;
};

// Passes a local text stream to the console, so nothing reaches the real screen and the stream's
// text must be copied into the result before returning.
Read ReadText(const std::string& name, const std::string& text) {
  Read result;
  std::ostringstream screen;
  common::Console console(screen, false);
  // At most eight characters of the name are used, and shorter names are taken whole. Names may
  // therefore share a stem: letter_cost and letter_count both give "letter_c".
  const testing_support::FixtureFile file(name.substr(0, 8), text);
  result.file.input_file_name = file.name();
  ReadProblemFile(result.file, result.problem, console);
  result.console_text = screen.str();
  return result;
}

// Covers the accepted layout in one file. The costs and both constraints each spread over two text
// lines, and CRLF and LF line ends are mixed.
TEST(ProblemReader, RowsOverSeveralLinesBoundsAndDescriptions) {
  // 85 characters, five more than the title keeps. The surplus must be dropped and not run on into
  // title2.
  const std::string title1 = std::string(80, 'A') + "BCDEF";
  const Read r =
      ReadText("layout.dat", title1 +
                                 "\r\n"
                                 "  second title keeps its blanks\r\n"
                                 "3 2 rest of the counts line\r\n"
                                 "1.5\r\n"
                                 "-2 3E1 ignored words\r\n"
                                 "7 constant\r\n"
                                 "1\r\n"
                                 "2 3     <    10 note\r\n"
                                 "0 0\n"
                                 "1 = 2.5\n"
                                 "9 0 5   a description that is longer than forty characters\n"
                                 "4 -1 2 short\n"
                                 "1 1 1");  // equal bounds fix the variable
  const LpProblem& lp = r.problem;
  ASSERT_FALSE(r.file.io.io_failed) << r.console_text;
  EXPECT_EQ(r.console_text, "");
  EXPECT_EQ(lp.title1, std::string(80, 'A'));
  EXPECT_EQ(lp.title2, "  second title keeps its blanks");
  EXPECT_EQ(lp.var_count, 3);
  EXPECT_EQ(lp.constraint_count, 2);
  EXPECT_EQ(lp.cost[1], 1.5);
  EXPECT_EQ(lp.cost[2], -2);
  // 3E1 is read as 30 from the continuation line. The words after it are skipped because the three
  // costs are then complete.
  EXPECT_EQ(lp.cost[3], 30);
  EXPECT_EQ(lp.obj_const, 7);

  // Element 0 is only padding, since the tables are indexed from 1.
  const Real row1[] = {0, 1, 2, 3};
  const Real row2[] = {0, 0, 0, 1};
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(lp.orig_a[1][j], row1[j]) << j;
    EXPECT_EQ(lp.orig_a[2][j], row2[j]) << j;
  }
  EXPECT_EQ(lp.con_type[1], '<');
  EXPECT_EQ(lp.con_type[2], '=');
  EXPECT_EQ(lp.orig_rhs[1], 10);
  EXPECT_EQ(lp.orig_rhs[2], 2.5);

  // The numbers 9, 4 and 1 on the variable records are not used: file order counts.
  EXPECT_EQ(lp.x_min[1], 0);
  EXPECT_EQ(lp.x_max[1], 5);
  EXPECT_EQ(lp.x_min[2], -1);
  EXPECT_EQ(lp.x_max[2], 2);
  EXPECT_EQ(lp.x_min[3], 1);
  EXPECT_EQ(lp.x_max[3], 1);
  // The description starts directly after XMAX, so its three leading blanks count towards the 40
  // characters kept and the text breaks off inside "forty".
  EXPECT_EQ(lp.var_desc[1], "   a description that is longer than for");
  EXPECT_EQ(lp.var_desc[2], " short");
  EXPECT_EQ(lp.var_desc[3], "");
  // Records are counted, not text lines: two titles, counts, costs and constant make 5, then 2
  // constraints and 3 variables make 10, although the text has 13 lines.
  EXPECT_EQ(r.file.file_line, 10);
}

// The old values sit at column 4 and row 2, outside the single variable and constraint of the
// file. Reading the items alone would not overwrite them, so they vanish only if the reader clears
// the whole problem first.
TEST(ProblemReader, ClearsTablesLeftFromBefore) {
  LpDataFile data_file;
  LpProblem lp;
  lp.x_max[4] = 9;
  lp.cost[4] = 9;
  lp.orig_a[2][4] = 9;
  lp.orig_rhs[2] = 9;
  lp.con_type[2] = '<';
  lp.var_desc[4] = "old";
  std::ostringstream screen;
  common::Console console(screen, false);
  const testing_support::FixtureFile file("small", "t\nt\n1 1\n1\n0\n1 > 1\n1 0 1 x\n");
  data_file.input_file_name = file.name();
  ReadProblemFile(data_file, lp, console);
  ASSERT_FALSE(data_file.io.io_failed) << screen.str();
  EXPECT_EQ(lp.x_max[4], 0);
  EXPECT_EQ(lp.cost[4], 0);
  EXPECT_EQ(lp.orig_a[2][4], 0);
  EXPECT_EQ(lp.orig_rhs[2], 0);
  EXPECT_EQ(lp.con_type[2], '\0');
  EXPECT_EQ(lp.var_desc[4], "");
}

// Failures and refusals: the console shows the bell, the message and the
// record's number; the tables cannot take more than the reader checks.
struct FailureCase {
  // Also the suffix of the generated test name, so it must be unique in the suite and hold only
  // letters, digits and underscores.
  const char* name;
  const char* text;
  // The complete expected output, including the bell character at its start.
  const char* console;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ProblemReaderFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ProblemReaderFailure, ReportsTheRecord) {
  const Read r = ReadText(GetParam().name, GetParam().text);
  EXPECT_TRUE(r.file.io.io_failed);
  // Equality, not a search, so a second message after the first failure would also fail the test.
  EXPECT_EQ(r.console_text, GetParam().console);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProblemReaderFailure,
    ::testing::Values(
        FailureCase{"letter_cost", "t\nt\n2 1\n1 x\n0\n1 1 > 1\n1 0 1 a\n2 0 1 b\n",
                    "\aError in numeric format\n error on line 4 of input file \n"},
        FailureCase{"letter_cost_next_line", "t\nt\n2 1\n1\nx\n0\n1 1 > 1\n1 0 1 a\n2 0 1 b\n",
                    "\aError in numeric format\n error on line 4 of input file \n"},
        FailureCase{"letter_rhs", "t\nt\n2 1\n1 1\n0\n1 1 > q\n1 0 1 a\n2 0 1 b\n",
                    "\aError in numeric format\n error on line 6 of input file \n"},
        FailureCase{"letter_bound", "t\nt\n2 1\n1 1\n0\n1 1 > 1\n1 0 1 a\n2 0 b1 b\n",
                    "\aError in numeric format\n error on line 8 of input file \n"},
        FailureCase{"letter_count", "t\nt\n2 m\n",
                    "\aError in numeric format\n error on line 3 of input file \n"},
        FailureCase{"ends_in_constraint", "t\nt\n2 2\n1 1\n0\n1 1 > 1\n1",
                    "\aDisk read error \n error on line 7 of input file \n"},
        // The end of the file ends the last line, so its type is missing.
        FailureCase{"ends_before_type", "t\nt\n2 2\n1 1\n0\n1 1 > 1\n1 1",
                    "\aConstraint type must be <, = or >\n error on line 7 of input file \n"},
        FailureCase{"ends_before_variables", "t\nt\n1 1\n1\n0\n1 > 1\n",
                    "\aDisk read error \n error on line 7 of input file \n"},
        FailureCase{"empty", "", "\aDisk read error \n error on line 1 of input file \n"},
        FailureCase{"negative_variables", "t\nt\n-1 2\n",
                    "\aNegative number of variables or constraints\n"
                    " error on line 3 of input file \n"},
        FailureCase{"negative_constraints", "t\nt\n2 -1\n",
                    "\aNegative number of variables or constraints\n"
                    " error on line 3 of input file \n"},
        FailureCase{"constraints_over", "t\nt\n2 21\n",
                    "\aToo many constraints: at most 20\n error on line 3 of input file \n"},
        FailureCase{"columns_over", "t\nt\n31 20\n",
                    "\aToo many variables and constraints: at most 50 together\n"
                    " error on line 3 of input file \n"},
        FailureCase{"columns_over_no_rows", "t\nt\n51 0\n",
                    "\aToo many variables and constraints: at most 50 together\n"
                    " error on line 3 of input file \n"},
        FailureCase{"type_other", "t\nt\n2 2\n1 1\n0\n1 1 > 1\n1 1 ! 1\n",
                    "\aConstraint type must be <, = or >\n error on line 7 of input file \n"},
        FailureCase{"type_on_next_line", "t\nt\n2 1\n1 1\n0\n1 1\n> 1\n",
                    "\aConstraint type must be <, = or >\n error on line 6 of input file \n"},
        // Crossed bounds are refused on the variable's record before its
        // description is read; equal bounds fix the variable and are kept.
        FailureCase{"bounds_crossed", "t\nt\n2 1\n1 1\n0\n1 1 > 1\n1 0 1 a\n2 100 0 b\n",
                    "\aXMIN must not be above XMAX\n error on line 8 of input file \n"},
        FailureCase{"bounds_crossed_by_a_little", "t\nt\n1 0\n1\n0\n1 1.0000001 1\n",
                    "\aXMIN must not be above XMAX\n error on line 6 of input file \n"},
        FailureCase{"bounds_crossed_at_the_end", "t\nt\n1 0\n1\n0\n1 -1 -2",
                    "\aXMIN must not be above XMAX\n error on line 6 of input file \n"},
        FailureCase{"bounds_unread_before_crossing", "t\nt\n1 0\n1\n0\n1 5 x0\n",
                    "\aError in numeric format\n error on line 6 of input file \n"},
        FailureCase{"type_tab", "t\nt\n1 1\n1\n0\n1\t> 1\n",
                    "\aConstraint type must be <, = or >\n error on line 6 of input file \n"}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

TEST(ProblemReader, MissingFile) {
  LpDataFile file;
  LpProblem lp;
  std::ostringstream screen;
  common::Console console(screen, false);
  file.input_file_name = (std::filesystem::temp_directory_path() / "linopt_no_such.dat").string();
  // Removes a file that may have been left under this name; remove does not fail when there is
  // none.
  std::filesystem::remove(file.input_file_name);
  ReadProblemFile(file, lp, console);
  EXPECT_TRUE(file.io.io_failed);
  // No record was begun, so the number stays 0, and the report prints that 0.
  EXPECT_EQ(file.file_line, 0);
  EXPECT_EQ(screen.str(), "\aFile does not exist\n error on line 0 of input file \n");
}

TEST(ProblemReader, CapacityIsAccepted) {
  // 30 variables and 20 constraints fill the 50 columns exactly.
  std::string text = "t\nt\n30 20\n";
  for (int j = 1; j <= 30; ++j) text += "1 ";
  text += "\n0\n";
  for (int i = 1; i <= 20; ++i) {
    // Row i has its only 1 in column i, so the check of orig_a[20][20] shows that the last row
    // landed in its place.
    for (int j = 1; j <= 30; ++j) text += (i == j ? "1 " : "0 ");
    text += "< 1\n";
  }
  for (int j = 1; j <= 30; ++j) text += std::to_string(j) + " 0 1 v\n";
  const Read r = ReadText("capacity.dat", text);
  EXPECT_FALSE(r.file.io.io_failed) << r.console_text;
  EXPECT_EQ(r.problem.orig_a[20][20], 1);
  EXPECT_EQ(r.problem.x_max[30], 1);
  // 5 records before the constraints, then 20 constraints and 30 variables: 5 + 20 + 30 = 55.
  EXPECT_EQ(r.file.file_line, 55);
}

}  // namespace

}  // namespace linopt
