/*
 * Tests the checker end to end on small problem files, most of them a valid plan with one record
 * changed. Each text is written to a fixture file, checked through its path, and the findings are
 * flattened to strings, so one comparison covers line, severity, wording and order. Two tables
 * separate files the reader refuses from files it accepts, and a last test covers a file that does
 * not exist. The expected line numbers depend on the plan's layout of two titles followed by one
 * record per line.
 */
#include "linopt/problem_file_check.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/fixture_file.h"

namespace linopt {

namespace {

// The findings of a file holding `text`, one "LINE: SEVERITY: MESSAGE" each.
std::vector<std::string> Check(const std::string& text) {
  // Held in a named variable, so the fixture outlives the call that reads it by name.
  const testing_support::FixtureFile file("pcheck", text);
  std::vector<std::string> lines;
  for (const common::Finding& f : CheckProblemFile(file.name())) {
    // Any severity other than error and warning is shown as a note.
    const char* severity = f.severity == common::Severity::kError     ? "error"
                           : f.severity == common::Severity::kWarning ? "warning"
                                                                      : "note";
    // The order of the findings is kept as returned, so the tables also pin which finding comes
    // first.
    lines.push_back(std::to_string(f.line) + ": " + severity + ": " + f.message);
  }
  return lines;
}

// The production plan of the manual page (10 lines), its records given
// from record 3 on; an empty record leaves its line out.
std::string Plan(const std::vector<std::string>& records) {
  // The first title is 15 characters long, and the case of the cut title takes the plan from
  // offset 15 on to put 81 letters in its place. A new title text needs that offset changed with
  // it.
  std::string text = "PRODUCTION PLAN\nearnings\n";
  // The line end is added here, so a record may hold line ends of its own: "-3\n-5" spreads the
  // cost row over two lines and moves every later record down by one.
  for (const std::string& r : records) text += r + "\n";
  return text;
}

// In order: the counts n = 2 and m = 3, the costs, the constant, three constraints and two
// variable records. Entry k is record k + 3 and, unaltered, stands on that same line. The plan
// must itself give no findings: both variables have a nonzero coefficient somewhere, their bounds
// 0 and 100 differ, and each right-hand side can be met. A change here moves the numbers expected
// below, such as the largest value 500 of constraint 3.
const std::vector<std::string> PLAN = {"2 3",
                                       "-3 -5",
                                       "0",
                                       "1 0 < 4",
                                       "0 2 < 12",
                                       "3 2 < 18",
                                       "1 0 100   product 1",
                                       "2 0 100   product 2"};

// PLAN with record `record` (3 to 10) replaced by `text`.
std::string PlanWith(int record, const std::string& text) {
  // A copy, since PLAN is shared by all the cases.
  std::vector<std::string> records = PLAN;
  // Two title lines come before record 3, so record 3 is entry 0 and record 10 is entry 7. The
  // index is not checked, so `record` must stay within 3 to 10.
  records[static_cast<std::size_t>(record - 3)] = text;
  return Plan(records);
}

// One row of a table: `what` is printed when the comparison fails, `text` is the whole file, and
// `findings` is the complete expected list, where an empty list means that nothing may be
// reported.
struct Case {
  const char* what;
  std::string text;
  std::vector<std::string> findings;
};

// The first two cases are valid files and guard against false alarms. The others show where a
// mistake surfaces, often later than where it was made. With "3 2 18" the coefficients are 3 and
// 2, and the type is the next character that is not a space, the "1" of 18. With m given as 2, the
// third constraint "3 2 < 18" is read as a variable record: number 3, XMIN 2, and "<" where XMAX
// belongs.
TEST(CheckProblemFile, OneMistakeEach) {
  const Case cases[] = {
      {"the example", Plan(PLAN), {}},
      {"CR LF line ends", std::regex_replace(Plan(PLAN), std::regex("\n"), "\r\n"), {}},
      // c2 comes from record 5's line, K from constraint 1's, and the
      // reader reaches the first variable record as constraint 3.
      {"a cost missing",
       PlanWith(4, "-3"),
       {"9: error: the type of constraint 3 is \"1\"; it must be <, = or > (\"Constraint type "
        "must be <, = or >\"); linopt reports it as line 8, counting one line per record",
        "4: note: the cost row (record 4, c1 ... cn) goes on past this line (to line 5); if it "
        "should end here, a number is missing on this line"}},
      {"a type missing",
       PlanWith(8, "3 2 18"),
       {"8: error: the type of constraint 3 is \"1\"; it must be <, = or > (\"Constraint type "
        "must be <, = or >\")"}},
      {"a type of two characters",
       PlanWith(7, "0 2 <= 12"),
       {"7: error: the right-hand side of constraint 2 is \"=\", not a real; a type of two "
        "characters such as \"<=\" is read as its first character (\"Error in numeric "
        "format\")"}},
      {"a coefficient missing",
       PlanWith(7, "0 < 12"),
       {"7: error: constraint 2 has 1 coefficient before its type; n is 2 (\"Error in numeric "
        "format\")"}},
      {"a tab before the type",
       PlanWith(7, "0 2\t< 12"),
       {"7: error: the type of constraint 2 is a tab; the type <, = or > follows the last "
        "coefficient after spaces, not tabs (\"Constraint type must be <, = or >\")"}},
      {"the type on the next line",
       PlanWith(6, "1 0\n< 4"),
       {"6: error: constraint 1 has no type: its line ends after the last coefficient; the type "
        "<, = or > follows it on that line (\"Constraint type must be <, = or >\")"}},
      {"a letter in a coefficient",
       PlanWith(7, "0 x < 12"),
       {"7: error: coefficient 2 of constraint 2 is \"x\", not a real (\"Error in numeric "
        "format\")"}},
      {"XMIN above XMAX",
       PlanWith(9, "1 5 3   product 1"),
       {"9: error: XMIN of variable 1 (5) is above its XMAX (3) (\"XMIN must not be above "
        "XMAX\")"}},
      {"a real beyond its range",
       PlanWith(10, "2 0 1e40   product 2"),
       {"10: error: XMAX of variable 2 is \"1e40\", beyond 1.7E38 in magnitude (\"Error in "
        "numeric format\")"}},
      {"a letter for the variable number",
       PlanWith(9, "x 0 100   product 1"),
       {"9: error: the variable number of variable record 1 is \"x\", not an integer (\"Error "
        "in numeric format\")"}},
      {"a point in n",
       PlanWith(3, "2.5 3"),
       {"3: error: n, the number of variables, is \"2.5\", not an integer (\"Error in numeric "
        "format\")"}},
      {"too many constraints",
       PlanWith(3, "2 21"),
       {"3: error: n is 2 and m is 21: linopt takes at most 20 constraints (\"Too many "
        "constraints: at most 20\")"}},
      {"a negative count",
       PlanWith(3, "2 -1"),
       {"3: error: n is 2 and m is -1: neither may be negative (\"Negative number of variables "
        "or constraints\")"}},
      {"too many columns",
       PlanWith(3, "40 11"),
       {"3: error: n is 40 and m is 11: linopt takes at most 50 variables and constraints "
        "together (\"Too many variables and constraints: at most 50 together\")"}},
      {"a variable record missing",
       Plan({PLAN.begin(), PLAN.end() - 1}),
       {"9: error: the file ends here, before variable record 2 (record 10) (\"Disk read "
        "error \"); linopt reports it as line 10, counting one line per record"}},
      // XMAX comes from line 10, so variable 2 finds no line.
      {"a variable record over two lines",
       Plan({"2 3", "-3 -5", "0", "1 0 < 4", "0 2 < 12", "3 2 < 18", "1 0\n100   product 1"}),
       {"10: error: the file ends here, before variable record 2 (record 10) (\"Disk read "
        "error \")",
        "9: note: variable record 1 (record 9) goes on past this line (to line 10)"}},
      {"a last line that ends after its coefficients",
       "PRODUCTION PLAN\nearnings\n2 1\n-3 -5\n0\n1 0",
       {"6: error: constraint 1 has no type: its line ends after the last coefficient; the type "
        "<, = or > follows it on that line (\"Constraint type must be <, = or >\")"}},
      {"an empty file",
       "",
       {"1: error: the file is empty; it begins with two title lines (\"Disk read error \")"}},
      // Lines that moved the records are named where they are.
      {"the second title line left out",
       "PRODUCTION PLAN\n2 3\n-3 -5\n0\n1 0 < 4\n0 2 < 12\n3 2 < 18\n1 0 100   product 1\n2 0 "
       "100   product 2\n",
       {"3: error: n is -3 and m is -5: neither may be negative (\"Negative number of variables "
        "or constraints\")",
        "2: note: title line 2 holds only numbers, as the counts do, and the reader stops on line "
        "3: is a title line missing?"}},
      {"the cost row and the constant joined on one line",
       Plan({"2 3", "-3 -5 0", "1 0 < 4", "0 2 < 12", "3 2 < 18", "1 0 100   product 1",
             "2 0 100   product 2"}),
       {"8: error: the type of constraint 3 is \"1\"; it must be <, = or > (\"Constraint type "
        "must be <, = or >\")",
        "4: note: this line holds more numbers after the cost row (record 4, c1 ... cn), which "
        "linopt passes over: is the next record on it?"}},
      // A count that does not match the records is named on record 3's line.
      {"m one too large: the first variable record is read as a constraint",
       PlanWith(3, "2 4"),
       {"9: error: the type of constraint 4 is \"1\"; it must be <, = or > (\"Constraint type "
        "must be <, = or >\")",
        "3: note: line 9 looks like a variable record; m on line 3 announces 4 constraints"}},
      {"m one too small: a constraint is read as the first variable record",
       PlanWith(3, "2 2"),
       {"8: error: XMAX of variable 1 is \"<\", not a real (\"Error in numeric format\")",
        "3: note: line 8 looks like a constraint record; n on line 3 announces 2 variable "
        "records"}},
  };
  // EXPECT rather than ASSERT, so one failing case does not hide those after it.
  for (const Case& c : cases) EXPECT_EQ(Check(c.text), c.findings) << c.what;
}

// The reader accepts these; the method can hardly solve them as meant.
TEST(CheckProblemFile, WarningsOnFilesTheReaderAccepts) {
  // Cases with an empty list mark what must stay quiet, such as a cost row over two lines. The
  // description limit is tried from both sides: 3 blanks and 37 letters make 40 and pass, one
  // letter more makes 41 and is reported. A row of zeros with "> 5" gets two warnings, because its
  // largest value is 0. The repeated variable record is accepted since the reader goes by
  // position, not by the number on the line.
  const Case cases[] = {
      {"a row over two lines", PlanWith(4, "-3\n-5"), {}},
      // The reader passes over blank lines in front of a number.
      {"a blank line before a variable record", PlanWith(10, "\n2 0 100   product 2"), {}},
      {"a fixed variable",
       PlanWith(9, "1 1 1   product 1"),
       {"9: warning: XMIN and XMAX of variable 1 are both 1: the method may cycle on a fixed "
        "variable to its iteration limit"}},
      {"bounds of 1.0E9 and more",
       PlanWith(10, "2 -2E9 1E9   product 2"),
       {"10: warning: XMIN of variable 2 is -2E9, 1.0E9 or more in magnitude: beyond the "
        "method's slack bound of 1.0E9, so the results may be wrong",
        "10: warning: XMAX of variable 2 is 1E9, 1.0E9 or more in magnitude: beyond the method's "
        "slack bound of 1.0E9, so the results may be wrong"}},
      {"a row of zeros",
       PlanWith(7, "0 0 < 12"),
       {"7: warning: constraint 2 has only coefficients of 0"}},
      {"a row of zeros that cannot be met",
       PlanWith(7, "0 0 > 5"),
       {"7: warning: constraint 2 has only coefficients of 0",
        "7: warning: no point within the bounds meets constraint 2: its largest value within the "
        "bounds is 0, below its right-hand side 5"}},
      // At most 3 * 100 + 2 * 100.
      {"a row above its largest value",
       PlanWith(8, "3 2 > 900"),
       {"8: warning: no point within the bounds meets constraint 3: its largest value within the "
        "bounds is 500, below its right-hand side 900"}},
      {"an equality below its smallest value",
       PlanWith(8, "3 2 = -1"),
       {"8: warning: no point within the bounds meets constraint 3: its smallest value within "
        "the bounds is 0, above its right-hand side -1"}},
      {"an equality within reach", PlanWith(8, "3 2 = 18"), {}},
      {"a variable in no constraint, cost negative",
       Plan({"2 3", "-3 -5", "0", "1 0 < 4", "1 0 < 12", "3 0 < 18", "1 0 100   product 1",
             "2 0 100   product 2"}),
       {"10: warning: variable 2 is in no constraint: its cost -5 holds it at XMAX (100)"}},
      {"a variable in no constraint, cost positive",
       Plan({"2 3", "-3 5", "0", "1 0 < 4", "1 0 < 12", "3 0 < 18", "1 0 100   product 1",
             "2 0 100   product 2"}),
       {"10: warning: variable 2 is in no constraint: its cost 5 holds it at XMIN (0)"}},
      {"a description of 40 characters", PlanWith(10, "2 0 100   " + std::string(37, 'd')), {}},
      {"a description cut",
       PlanWith(10, "2 0 100   " + std::string(38, 'd')),
       {"10: warning: the description of variable 2 has 41 characters, the blanks before it "
        "included; linopt keeps the first 40"}},
      {"a title cut",
       std::string(81, 'T') + Plan(PLAN).substr(15),
       {"1: warning: title line 1 has 81 characters; linopt keeps the first 80"}},
      {"n one too small: the last variable record is never read",
       Plan({"1 3", "-3", "0", "1 < 4", "2 < 12", "3 < 18", "1 0 100   product 1",
             "2 0 100   product 2"}),
       {"10: warning: a record after the last one the counts announce (variable record 1, line "
        "9); linopt reads no further: it looks like a variable record, and n on line 3 "
        "announces 1 variable record"}},
      {"words after the last record are no record", Plan(PLAN) + "\nnotes: none\n", {}},
      {"a variable record given twice where the next belongs",
       PlanWith(10, "1 0 100   product 1"),
       {"10: warning: this line is the same as line 9, where variable record 2 belongs: a line "
        "given twice? linopt takes it as variable 2"}},
      {"the last variable record over two lines",
       PlanWith(10, "2 0\n100   product 2"),
       {"10: warning: variable record 2 (record 10) goes on past this line (to line 11): the "
        "items after it are read from the following lines"}},
  };
  // Whole lists are compared, so an extra warning fails a case as surely as a missing one. Where
  // one line has two warnings, their order counts as well.
  for (const Case& c : cases) EXPECT_EQ(Check(c.text), c.findings) << c.what;
}

// Covers the early return for record 0, which is taken before the file is walked.
TEST(CheckProblemFile, AFileThatCannotBeOpened) {
  // The path is relative, so no file of this name may exist in the directory the tests run in.
  const std::vector<common::Finding> findings = CheckProblemFile("no such file.dat");
  // ASSERT ends the test here on a wrong size; the lines below index element 0, which an empty
  // list does not have.
  ASSERT_EQ(findings.size(), 1U);
  EXPECT_EQ(findings[0].line, 0);
  EXPECT_EQ(findings[0].message, "the file cannot be opened (\"File does not exist\")");
}

}  // namespace

}  // namespace linopt
