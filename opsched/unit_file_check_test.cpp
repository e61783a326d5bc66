#include "opsched/unit_file_check.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/fixture_file.h"

namespace opsched {

namespace {

// The findings of a file holding `text`, one "LINE: SEVERITY: MESSAGE" each.
std::vector<std::string> Check(const std::string& text) {
  const testing_support::FixtureFile file("ucheck", text);
  std::vector<std::string> lines;
  for (const common::Finding& f : CheckUnitFile(file.name())) {
    const char* severity = f.severity == common::Severity::kError     ? "error"
                           : f.severity == common::Severity::kWarning ? "warning"
                                                                      : "note";
    lines.push_back(std::to_string(f.line) + ": " + severity + ": " + f.message);
  }
  return lines;
}

// The two-unit example of the manual page, with unit 1's lines b to d, the
// period line and the loads given: 13 lines.
std::string TwoUnits(const std::string& b, const std::string& c, const std::string& d,
                     const std::string& periods = "2 1", const std::string& loads = "9 15") {
  return "TWO-UNIT EXAMPLE\nLOADS 9 AND 15 MW\n2\nUNIT 1\n" + b + "\n" + c + "\n" + d +
         "\nUNIT 2\n3 8 800\n15 30 20\n0 0 -1\n" + periods + "\n" + loads + "\n";
}

struct Case {
  const char* what;
  std::string text;
  std::vector<std::string> findings;
};

TEST(CheckUnitFile, OneMistakeEach) {
  const Case cases[] = {
      {"the example", TwoUnits("2 10 900", "10 20 20", "0 0 1"), {}},
      {"CR LF line ends",
       std::regex_replace(TwoUnits("2 10 900", "10 20 20", "0 0 1"), std::regex("\n"), "\r\n"),
       {}},
      // The reader takes inc_hr from line 6 and the costs from line 7, and
      // fails on the caption "UNIT 2" of line 8, read as line d (its line 7).
      {"line b short",
       TwoUnits("2 10", "10 20 20", "0 0 1"),
       {"5: error: line b of unit 1 of 2 has 2 values; line b is min_mw, max_mw, inc_hr",
        "8: note: min_up of unit 1 is \"UNIT\", not an integer: the reader stopped here "
        "(\"Error in numeric format\"), opsched reports it as line 7"}},
      // init_status comes from "UNIT 2" at once.
      {"line d short",
       TwoUnits("2 10 900", "10 20 20", "0 0"),
       {"7: error: line d of unit 1 of 2 has 2 values; line d is min_up, min_down, init_status",
        "8: note: init_status of unit 1 is \"UNIT\", not an integer: the reader stopped here "
        "(\"Error in numeric format\"), opsched reports it as line 7"}},
      // A value slipped from line c to the end of line b.
      {"value on the line before",
       TwoUnits("2 10 900 10", "20 20", "0 0 1"),
       {"6: error: line c of unit 1 of 2 has 2 values; line c is no_load_cost, start_cost, "
        "fuel_cost",
        "5: note: the line before it has 1 number more than its layout: a number may have "
        "slipped there",
        "8: note: min_up of unit 1 is \"UNIT\", not an integer: the reader stopped here "
        "(\"Error in numeric format\"), opsched reports it as line 7"}},
      {"a letter",
       TwoUnits("2 10 900", "10 x 20", "0 0 1"),
       {"6: error: start_cost of unit 1 is \"x\", not a real (\"Error in numeric format\")"}},
      {"a point in an integer",
       TwoUnits("2 10 900", "10 20 20", "0 1.5 1"),
       {"7: error: min_down of unit 1 is \"1.5\", not an integer (\"Error in numeric format\")"}},
      {"an integer beyond 16 bits",
       TwoUnits("2 10 900", "10 20 20", "0 0 40000"),
       {"7: error: init_status of unit 1 is \"40000\", outside -32768 to 32767 (\"Error in "
        "numeric format\")"}},
      {"period count over 8",
       TwoUnits("2 10 900", "10 20 20", "0 0 1", "9 1"),
       {"12: error: period_count is 9; opsched takes 0 to 8 periods (\"The number of periods "
        "must be from 0 to 8\")"}},
      // period_hours comes from the loads' line, whose rest is skipped.
      {"period line short",
       TwoUnits("2 10 900", "10 20 20", "0 0 1", "2"),
       {"12: error: the period line has 1 value; the period line is period_count, period_hours "
        "(\"Disk read error \"); opsched reports it as line 13, counting one line per load"}},
      // The third load is counted as line 12 + 3 of a file of 13 lines.
      {"a load missing",
       TwoUnits("2 10 900", "10 20 20", "0 0 1", "3 1"),
       {"13: error: the loads end here, after 2 of the 3 periods that period_count gives (\"Disk "
        "read error \"); opsched reports it as line 15, counting one line per load"}},
      {"a load that is not a number",
       TwoUnits("2 10 900", "10 20 20", "0 0 1", "2 1", "9 x"),
       {"13: error: the load of period 2 is \"x\", not a real (\"Error in numeric format\"); "
        "opsched reports it as line 14, counting one line per load"}},
      {"unit count over 10",
       "T1\nT2\n11\n",
       {"3: error: unit_count is 11; opsched takes 1 to 10 units (\"The number of units must be "
        "from 1 to 10\")"}},
      {"unit count 0",
       "T1\nT2\n0\n",
       {"3: error: unit_count is 0; opsched takes 1 to 10 units (\"The number of units must be "
        "from 1 to 10\")"}},
      // The reader passes over the empty line 3 to the caption.
      {"unit count missing",
       "T1\nT2\n\nUNIT 1\n",
       {"4: error: unit_count is \"UNIT\", not an integer (\"Error in numeric format\"); opsched "
        "reports it as line 3",
        "3: note: this line, where unit_count belongs, is empty: the reader takes it from the "
        "next line"}},
      {"an empty file",
       "",
       {"1: error: the file is empty; it begins with two title lines (\"Disk "
        "read error \")"}},
      {"the file ends inside a unit",
       "T1\nT2\n2\nUNIT 1\n2 10 900\n",
       {"5: error: the file ends here, before line c of unit 1 of 2 (\"Disk read error \"); "
        "opsched reports it as line 6"}},
      // Unit 2's line b is skipped as its caption; line d then gets the
      // period line, and the period line the first of the loads.
      {"a caption missing",
       "T1\nT2\n2\nUNIT 1\n2 10 900\n10 20 20\n0 0 1\n3 8 800\n15 30 20\n0 0 -1\n2 1\n9 15\n",
       {"11: error: line d of unit 2 of 2 has 2 values; line d is min_up, min_down, init_status",
        "8: note: line a of unit 2, its caption, holds numbers only: is the caption missing?",
        "12: note: the file ends here, before the period line: the reader stopped here (\"Disk "
        "read error \")"}},
      // A count that does not match the units is named on its own line.
      {"one unit fewer announced than given",
       "T1\nT2\n1\nUNIT 1\n2 10 900\n10 20 20\n0 0 1\nUNIT 2\n3 8 800\n15 30 20\n0 0 -1\n2 1\n9 "
       "15\n",
       {"8: error: period_count is \"UNIT\", not an integer (\"Error in numeric format\")",
        "3: note: unit_count on line 3 announces 1 unit; line 8, read as the period line, begins "
        "with a word: is it the caption of another unit?"}},
      {"one unit more announced than given",
       "T1\nT2\n3\nUNIT 1\n2 10 900\n10 20 20\n0 0 1\nUNIT 2\n3 8 800\n15 30 20\n0 0 -1\n2 1\n9 "
       "15\n",
       {"13: error: line b of unit 3 of 3 has 2 values; line b is min_mw, max_mw, inc_hr "
        "(\"Disk read error \")",
        "3: note: unit_count on line 3 announces 3 units; the file ends in unit 3"}},
      // Lines that moved the records are named where they are.
      {"the second title line left out",
       "T1\n2\nUNIT 1\n2 10 900\n10 20 20\n0 0 1\nUNIT 2\n3 8 800\n15 30 20\n0 0 -1\n2 1\n9 15\n",
       {"3: error: unit_count is \"UNIT\", not an integer (\"Error in numeric format\")",
        "2: note: title line 2 holds only numbers, as the counts do, and line 3, read as "
        "unit_count, begins with a word: is a title line missing?"}},
      {"lines b and c of a unit joined on one line",
       "T1\nT2\n2\nUNIT 1\n2 10 900 10 20 20\n0 0 1\nUNIT 2\n3 8 800\n15 30 20\n0 0 -1\n2 1\n9 "
       "15\n",
       {"7: error: min_up of unit 1 is \"UNIT\", not an integer (\"Error in numeric format\")",
        "5: note: this line holds line b and line c of unit 1?"}},
      {"the loads on the period line",
       TwoUnits("2 10 900", "10 20 20", "0 0 1", "2 1 9 15", ""),
       {"12: error: the file ends after the period line, which gives 2 periods; no load follows "
        "(\"Disk read error \"); opsched reports it as line 13, counting one line per load",
        "12: note: the period line holds 2 numbers more after period_hours, which opsched passes "
        "over: are the loads on it?"}},
      // Captions of numbers only are legal: a mistake far from them is
      // no missing caption.
      {"captions of numbers only and a load missing",
       "T1\nT2\n2\n1\n2 10 900\n10 20 20\n0 0 1\n2\n3 8 800\n15 30 20\n0 0 -1\n3 1\n9 15\n",
       {"13: error: the loads end here, after 2 of the 3 periods that period_count gives (\"Disk "
        "read error \"); opsched reports it as line 15, counting one line per load"}},
      {"a caption of three numbers and a load missing far after it",
       "T1\nT2\n2\n1 2 3\n2 10 900\n10 20 20\n0 0 1\nUNIT 2\n3 8 800\n15 30 20\n0 0 -1\n3 1\n9 "
       "15\n",
       {"13: error: the loads end here, after 2 of the 3 periods that period_count gives (\"Disk "
        "read error \"); opsched reports it as line 15, counting one line per load"}},
      // Line c is read from line 7, line d from the caption of unit 2.
      {"a line of numbers left empty",
       TwoUnits("2 10 900", "", "0 0 1"),
       {"8: error: min_up of unit 1 is \"UNIT\", not an integer (\"Error in numeric format\"); "
        "opsched reports it as line 7",
        "6: note: this line, where line c of unit 1 of 2 belongs, is empty: the reader takes it "
        "from the next line"}},
      {"a line too long",
       "T1\nT2\n1\nUNIT 1\n" + std::string(1048577, '1') + "\n",
       {"5: error: line 5 is longer than 1,048,576 characters (\"Disk read error \")"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Check(c.text), c.findings) << c.what;
}

// The reader accepts these; a study can hardly mean them.
TEST(CheckUnitFile, WarningsOnFilesTheReaderAccepts) {
  const Case cases[] = {
      // The reader passes over it; its line count runs one behind.
      {"an empty line before a line of numbers", TwoUnits("2 10 900", "\n10 20 20", "0 0 1"), {}},
      {"initial status 0",
       TwoUnits("2 10 900", "10 20 20", "0 0 0"),
       {"7: warning: init_status of unit 1 is 0: opsched counts the unit as off for the initial "
        "state but as on for its up and down times; write k for on for the last k periods, -k "
        "for off"}},
      {"minimum above maximum",
       TwoUnits("12 10 900", "10 20 20", "0 0 1"),
       {"5: warning: min_mw of unit 1 (12) is above its max_mw (10): no state with this unit can "
        "carry a load"}},
      // 10 + 8 MW together; a state carries only loads strictly below.
      {"load at the sum of the maxima",
       TwoUnits("2 10 900", "10 20 20", "0 0 1", "2 1", "9 18"),
       {"13: warning: the load of period 2 (18) is not below 18, the sum of all max_mw: no state "
        "can carry it"}},
      {"load at the smallest minimum",
       TwoUnits("2 10 900", "10 20 20", "0 0 1", "2 1", "2 15"),
       {"13: warning: the load of period 1 (2) is not above 2, the smallest min_mw: no state can "
        "carry it"}},
      // 3 hours of 2-hour periods: a counter of 2 periods (4 hours) is the
      // first to reach it.
      {"minimum up time between whole periods",
       TwoUnits("2 10 900", "10 20 20", "3 0 1", "2 2"),
       {"7: warning: min_up of unit 1 is 3 hours, not a whole number of periods of 2 hours: it "
        "holds the unit on for 2 periods (4 hours)"}},
      {"minimum down time between whole periods",
       TwoUnits("2 10 900", "10 20 20", "0 4 1", "2 2.5"),
       {"7: warning: min_down of unit 1 is 4 hours, not a whole number of periods of 2.5 hours: "
        "it holds the unit off for 2 periods (5 hours)"}},
      // 3 hours are 3E30 periods: out of reach, but no count of periods to name.
      {"a period length too short to count",
       TwoUnits("2 10 900", "10 20 20", "3 0 1", "2 1e-30"),
       {}},
      {"negative heat rate and costs",
       TwoUnits("2 10 -900", "-10 20 -20", "0 0 1"),
       {"5: warning: inc_hr of unit 1 is negative (-900)",
        "6: warning: no_load_cost of unit 1 is negative (-10)",
        "6: warning: fuel_cost of unit 1 is negative (-20)"}},
      {"a title cut",
       std::string(81, 'T') + TwoUnits("2 10 900", "10 20 20", "0 0 1").substr(16),
       {"1: warning: title line 1 has 81 characters; opsched keeps the first 80"}},
      {"a load beyond the periods",
       TwoUnits("2 10 900", "10 20 20", "0 0 1", "2 1", "9 15 12"),
       {"13: warning: a number after the loads of the 2 periods of the period line; opsched "
        "reads no further"}},
      // Unit 1's line b takes inc_hr from line c; the captions and data
      // that follow are all numbers, so the reader goes on to the end.
      {"a short line the reader reads past",
       "T1\nT2\n1\nUNIT 1\n2 10\n900 10 20 20\n0 0 1\n1 1 1\n1 1\n9\n",
       {"5: warning: line b of unit 1 of 1 has 2 values; line b is min_mw, max_mw, inc_hr; "
        "opsched takes the missing numbers from the next line, so every later item is read out "
        "of place"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Check(c.text), c.findings) << c.what;
}

TEST(CheckUnitFile, AFileThatCannotBeOpened) {
  EXPECT_EQ(CheckUnitFile("no such folder/units.dat").size(), 1U);
  EXPECT_EQ(CheckUnitFile("no such folder/units.dat")[0].message,
            "the file cannot be opened (\"Path not found  \")");
  EXPECT_EQ(CheckUnitFile(".")[0].message, "the file cannot be opened (\"File access denied \")");
}

}  // namespace

}  // namespace opsched
