/*
 * Writes small network files, runs CheckNetworkFile on them and compares the complete text of the
 * findings, so wording, line numbers and order all count. Most cases are edits of the three-bus
 * network: Apply builds the file's text, Check runs it through both the check and the dialog's
 * reader, and two tables hold the cases that must be refused and those that must be accepted. For
 * each table row the two readers have to agree on whether the file is refused. The remaining tests
 * build their input by hand for islands, table capacities and unreadable files, and cover the
 * output and return value of RunCheck.
 */
#include "gridflow/data_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/keyboard.h"
#include "gridflow/gridflow_state.h"
#include "gridflow/network_data.h"
#include "tests/fixture_file.h"

namespace gridflow {

namespace {

// The three-bus network of the manual page, one line a record.
const std::vector<std::string> THREE_BUS = {
    "Three-bus example",                        // 1
    "loads per unit on 100 MVA",                // 2
    "3",                                        // 3 bus_count
    "2",                                        // 4 gen_count
    "3",                                        // 5 branch_count
    "1",                                        // 6 swing_bus
    "1 Hill 0.00 0.00 0.95 1.05",               // 7
    "2 Town 0.50 0.20 0.95 1.05",               // 8
    "3 Mill 0.30 0.10 0.95 1.05",               // 9
    "1 0.00 1.04 1.00 -0.50",                   // 10
    "3 0.20 1.02 0.30 -0.10",                   // 11
    "1 2 0.02 0.06 0.03 100.0 LINE",            // 12
    "2 3 0.00 0.08 0.00  50.0 TRAN 2 3 0.975",  // 13
    "1 3 0.08 0.24 0.025 100.0 LINE",           // 14
};

// Removes the line it replaces.
constexpr const char* DELETED = "\x01";

// Replaces one line of THREE_BUS. The number refers to the network as listed there, even when
// other edits in the same list add or remove lines, because the lines are joined into text only
// after the last edit.
struct Edit {
  int line;          // 1 up
  const char* text;  // may hold "\n" (more lines), or DELETED
};

std::string Apply(const std::vector<Edit>& edits) {
  std::vector<std::string> lines = THREE_BUS;
  for (const Edit& e : edits) lines.at(static_cast<std::size_t>(e.line - 1)) = e.text;
  std::string text;
  for (const std::string& line : lines) {
    // This compares contents, not pointers, so a line is dropped only when DELETED is its whole
    // text. Each line kept gets its own newline; an edit that already ends in "\n" therefore
    // leaves an empty line behind it, which is how the cases with an empty line among the bus
    // records are made.
    if (line != DELETED) text += line + "\n";
  }
  return text;
}

// Gives one line of text per finding in the order received, without sorting, so that a comparison
// also tests the order CheckNetworkFile returns. The file name is left out, which lets the
// expected texts stay constant whatever the fixture is called. No findings give an empty string.
std::string Format(const std::vector<common::Finding>& findings) {
  std::string text;
  for (const common::Finding& f : findings) {
    // Any severity other than an error or a warning is shown as a note, so a value added to
    // Severity needs a branch of its own here.
    const char* severity = f.severity == common::Severity::kError     ? "error"
                           : f.severity == common::Severity::kWarning ? "warning"
                                                                      : "note";
    text += std::to_string(f.line) + ": " + severity + ": " + f.message + "\n";
  }
  return text;
}

// Tells a refused file from an accepted one by the findings alone: an error stands for a refusal,
// while a file with only warnings and notes counts as accepted. An empty list is accepted too.
bool HasError(const std::vector<common::Finding>& findings) {
  for (const common::Finding& f : findings) {
    if (f.severity == common::Severity::kError) return true;
  }
  return false;
}

// The findings of the check on `content`, and whether the dialog's reader
// (file name typed at its prompt) refused the same file.
struct Checked {
  // The text made by Format, empty when the check found nothing.
  std::string findings;
  bool check_refused = false;
  // The dialog's own failure flag, kept apart from check_refused so that a test can show the two
  // agree instead of deriving one from the other.
  bool dialog_refused = false;
};

// Puts the same content through both paths: first the check, which gets the file name as an
// argument, then the dialog, which gets it as typed input. The fixture stays in scope until both
// have read the file. The dialog works on a fresh state each time, so its failure flag cannot be
// left over from an earlier case.
Checked Check(const std::string& content) {
  const testing_support::FixtureFile file("chk", content);
  std::vector<common::Finding> found = CheckNetworkFile(file.name());
  auto st = std::make_unique<GridflowState>();
  // Takes what the dialog writes, to keep it off the test's own output; the text is not compared
  // with anything.
  std::ostringstream screen;
  common::Console console(screen, false);
  // The keyboard reads from this string, one answer a line, with the file name first. A typed name
  // is held to 25 characters, as the RunCheck test notes, so the fixture's stem has to stay short
  // for the dialog to find the file.
  std::istringstream answers(file.name() + "\nn\n");
  common::Keyboard keyboard(answers);
  ReadNetworkData(*st, console, keyboard);
  // Reads io_failed only now, after ReadNetworkData has returned; before that call it says nothing
  // about this file.
  return {Format(found), HasError(found), st->data_file.io.io_failed};
}

// One row of the REFUSED or ACCEPTED table. Which table a row stands in decides whether both
// readers must refuse the file or both accept it; the row itself does not say.
struct Case {
  // Printed with a failed expectation, as the only sign of which row of the loop failed.
  const char* name;
  std::vector<Edit> edits;
  // The whole output of Format, with line numbers counted in the edited file and not in THREE_BUS.
  // An empty string demands no findings at all, not merely no errors.
  const char* expected;
};

// One mistake each; the findings worked out from the layout: which line
// holds which record, and where the reader's counter stands when it
// notices.
const Case REFUSED[] = {
    {"a bus record short of v_max: the reader takes line 9's number and stops at line 10's",
     {{8, "2 Town 0.50 0.20 0.95"}},
     "8: error: bus record 2 of 3 has 5 values; a bus record is number, name, p_load, q_load, "
     "v_min, v_max\n"
     "9: note: the reader stopped here (\"Bus 1 is given twice\"), one line after the short "
     "record\n"},
    {"a tab after the name runs the name into the loads",
     {{8, "2 Town\t0.50 0.20 0.95 1.05"}},
     "8: error: bus record 2 of 3 has 5 values; a bus record is number, name, p_load, q_load, "
     "v_min, v_max; the name \"Town\\t0.50\" runs on past a tab, as only a blank ends it\n"
     "9: note: the reader stopped here (\"Bus 1 is given twice\"), one line after the short "
     "record\n"},
    {"a generator record short of q_min: the file ends one branch early",
     {{11, "3 0.20 1.02 0.30"}},
     "11: error: generator record 2 of 2 has 4 values; a generator record is bus, p_gen, "
     "v_sched, q_max, q_min\n"
     "14: note: the reader stopped here (\"Disk read error \"), 3 lines after the short "
     "record\n"},
    {"a TRAN record short of its ratio",
     {{13, "2 3 0.00 0.08 0.00  50.0 TRAN 2 3"}},
     "13: error: branch record 2 of 3 has 9 values; a TRAN branch record is from, to, R, X, "
     "charging, mva_limit, type, tap_bus, nontap_bus, ratio\n"
     "14: note: the reader stopped here (\"Disk read error \"), one line after the short "
     "record\n"},
    {"a decimal comma",
     {{9, "3 Mill 0.30 0.10 0,95 1.05"}},
     "9: error: bus record 3 of 3: v_min is \"0,95\", not a real number\n"
     "9: note: the reader stopped here (\"Error in numeric format\")\n"},
    {"a blank inside a bus name",
     {{8, "2 New Town 0.50 0.20 0.95 1.05"}},
     "8: error: bus record 2 of 3: p_load is \"Town\", not a real number; a blank ends the "
     "name\n"
     "8: note: the reader stopped here (\"Error in numeric format\")\n"},
    {"a count beyond the integers",
     {{4, "40000"}},
     "4: error: gen_count is \"40000\", outside -32768 to 32767\n"
     "4: note: the reader stopped here (\"Error in numeric format\")\n"},
    {"a load beyond the largest number",
     {{8, "2 Town 1e39 0.20 0.95 1.05"}},
     "8: error: bus record 2 of 3: p_load is \"1e39\", beyond 1.7E38 in magnitude\n"
     "8: note: the reader stopped here (\"Error in numeric format\")\n"},
    {"a point in a count",
     {{4, "2.0"}},
     "4: error: gen_count is \"2.0\", not an integer\n"
     "4: note: the reader stopped here (\"Error in numeric format\")\n"},
    {"too many buses",
     {{3, "30"}},
     "3: error: bus_count is 30, not within 1 to 25\n"
     "3: note: the reader stopped here (\"Number of buses 30 is not within 1 to 25\")\n"},
    {"too many generators",
     {{4, "21"}},
     "4: error: gen_count is 21, not within 0 to 20\n"
     "4: note: the reader stopped here (\"Number of generators 21 is not within 0 to 20\")\n"},
    {"too many branches",
     {{5, "81"}},
     "5: error: branch_count is 81, not within 0 to 80\n"
     "5: note: the reader stopped here (\"Number of branches 81 is not within 0 to 80\")\n"},
    {"a swing bus that is not a bus",
     {{6, "4"}},
     "6: error: swing_bus is 4, not a bus number 1 to 3\n"
     "6: note: the reader stopped here (\"Swing bus 4 is not within 1 to 3\")\n"},
    {"a bus number outside the buses",
     {{8, "4 Town 0.50 0.20 0.95 1.05"}},
     "8: error: bus record 2 of 3: number is 4, not a bus number 1 to 3\n"
     "8: note: the reader stopped here (\"Bus record number 4 is not a bus number 1 to 3\")\n"},
    {"a bus number given twice",
     {{9, "2 Mill 0.30 0.10 0.95 1.05"}},
     "9: error: bus record 3 of 3: number 2 is given twice (bus record 2 of 3, line 8, has it "
     "too)\n"
     "9: note: the reader stopped here (\"Bus 2 is given twice\")\n"},
    {"a generator at no bus",
     {{11, "0 0.20 1.02 0.30 -0.10"}},
     "11: error: generator record 2 of 2: bus is 0, not a bus number 1 to 3\n"
     "11: note: the reader stopped here (\"Generator bus 0 is not a bus number 1 to 3\")\n"},
    {"a branch end outside the buses",
     {{14, "1 5 0.08 0.24 0.025 100.0 LINE"}},
     "14: error: branch record 3 of 3: to is 5, not a bus number 1 to 3\n"
     "14: note: the reader stopped here (\"Branch end 5 is not a bus number 1 to 3\")\n"},
    {"R and X both 0",
     {{12, "1 2 0 0.0 0.03 100.0 LINE"}},
     "12: error: branch record 1 of 3: R and X are both 0, so the branch has no admittance\n"
     "12: note: the reader stopped here (\"Branch with R and X both 0\")\n"},
    {"R and X too small to square",
     {{12, "1 2 1E-200 1E-200 0.03 100.0 LINE"}},
     "12: error: branch record 1 of 3: R and X are so small that R*R + X*X is 0\n"
     "12: note: the reader stopped here (\"Branch impedance too small: R*R + X*X is 0\")\n"},
    {"one branch more announced than given",
     {{5, "4"}},
     "15: error: branch record 4 of 4 is missing; the file ends after line 14\n"
     "15: note: the reader stopped here (\"Disk read error \")\n"
     "5: note: branch_count on line 5 announces 4 branch records\n"},
    {"one generator more announced than given: a branch record is read as one, and the branches "
     "end one early",
     {{4, "3"}},
     "15: error: branch record 3 of 3 is missing; the file ends after line 14\n"
     "15: note: the reader stopped here (\"Disk read error \")\n"
     "4: note: line 12 looks like a branch record; gen_count on line 4 announces 3 generator "
     "records\n"},
    {"a word in place of p_load that is no part of the name",
     {{8, "2 Town x1 0.20 0.95 1.05"}},
     "8: error: bus record 2 of 3: p_load is \"x1\", not a real number\n"
     "8: note: the reader stopped here (\"Error in numeric format\")\n"},
    // Lines that moved the records are named where they are.
    {"two bus records joined on one line",
     {{8, "2 Town 0.50 0.20 0.95 1.05 3 Mill 0.30 0.10 0.95 1.05"}, {9, DELETED}},
     "9: error: bus record 3 of 3: number 1 is given twice (bus record 1 of 3, line 7, has it "
     "too)\n"
     "9: note: the reader stopped here (\"Bus 1 is given twice\")\n"
     "8: note: this line holds bus records 2 and 3?\n"},
    {"two branch records joined on one line",
     {{13, "2 3 0.00 0.08 0.00  50.0 LINE 1 3 0.08 0.24 0.025 100.0 LINE"}, {14, DELETED}},
     "14: error: branch record 3 of 3 is missing; the file ends after line 13\n"
     "14: note: the reader stopped here (\"Disk read error \")\n"
     "13: note: this line holds branch records 2 and 3?\n"},
    // The counts come one line early: the swing bus is read from the first
    // bus record, and bus 3 is beyond the 2 buses that gen_count's line gives.
    {"the second title line left out",
     {{2, DELETED}},
     "8: error: bus record 2 of 2: number is 3, not a bus number 1 to 2\n"
     "8: note: the reader stopped here (\"Bus record number 3 is not a bus number 1 to 2\")\n"
     "2: note: title line 2 holds only numbers, as the counts do, and line 6, read as "
     "swing_bus, looks like a bus record: is a title line missing?\n"},
    {"a bus record given twice where the next belongs",
     {{9, "2 Town 0.50 0.20 0.95 1.05"}},
     "9: error: bus record 3 of 3: number 2 is given twice (bus record 2 of 3, line 8, has it "
     "too)\n"
     "9: note: the reader stopped here (\"Bus 2 is given twice\")\n"
     "9: note: this line is the same as line 8, where bus record 3 of 3 belongs: a line given "
     "twice?\n"},
    {"one bus fewer announced than given: a bus record stands where a generator belongs",
     {{3, "2"}, {6, "1"}, {14, DELETED}, {13, DELETED}},
     "9: error: generator record 1 of 2: bus is 3, not a bus number 1 to 2\n"
     "9: note: the reader stopped here (\"Generator bus 3 is not a bus number 1 to 2\")\n"
     "3: note: line 9 looks like a bus record; bus_count on line 3 announces 2 bus records\n"},
    {"one bus more announced than given: a generator record stands where a bus belongs",
     {{3, "4"}},
     "10: error: bus record 4 of 4: number 1 is given twice (bus record 1 of 4, line 7, has it "
     "too)\n"
     "10: note: the reader stopped here (\"Bus 1 is given twice\")\n"
     "3: note: line 10 looks like a generator record; bus_count on line 3 announces 4 bus "
     "records\n"},
};

TEST(CheckNetworkFile, NamesTheLineAndTheFieldOfTheMistake) {
  for (const Case& c : REFUSED) {
    Checked r = Check(Apply(c.edits));
    EXPECT_EQ(r.findings, c.expected) << c.name;
    EXPECT_TRUE(r.check_refused) << c.name;
    // The wording above comes from the check alone, so this is what ties it to the program: a file
    // the check calls an error must also fail in the dialog.
    EXPECT_TRUE(r.dialog_refused) << c.name;
  }
}

// Files that the reader accepts, each with one thing a user almost never
// means.
const Case ACCEPTED[] = {
    {"the network as given", {}, ""},
    {"a branch from a bus to itself",
     {{14, "3 3 0.08 0.24 0.025 100.0 LINE"}},
     "14: warning: branch record 3 of 3 joins bus 3 to itself; it takes no part in the "
     "admittance matrix\n"},
    {"a bus that no branch reaches",
     {{13, "1 2 0.00 0.08 0.00  50.0 TRAN 1 2 0.975"}, {14, "2 1 0.08 0.24 0.025 100.0 LINE"}},
     "9: warning: bus record 3 of 3: bus 3 has no branch to another bus; a solution run stops "
     "at it\n"},
    {"q_max below q_min",
     {{11, "3 0.20 1.02 -0.10 0.30"}},
     "11: warning: generator record 2 of 2: q_max -0.1 is below q_min 0.3\n"},
    {"v_max below v_min",
     {{8, "2 Town 0.50 0.20 1.05 0.95"}},
     "8: warning: bus record 2 of 3: v_max 0.95 is below v_min 1.05\n"},
    {"a scheduled voltage outside the bus's limits",
     {{10, "1 0.00 1.10 1.00 -0.50"}},
     "10: warning: generator record 1 of 2: v_sched 1.1 is outside v_min 0.95 to v_max 1.05 "
     "of bus 1\n"},
    {"two generator records at one bus",
     {{11, "1 0.20 1.04 0.30 -0.10"}},
     "11: warning: generator record 2 of 2 is at bus 1, as generator record 1 is; their p_gen "
     "add up and the v_sched of the last counts\n"},
    {"a tap bus that is not an end of its branch",
     {{13, "2 3 0.00 0.08 0.00  50.0 TRAN 1 3 0.975"}},
     "13: warning: branch record 2 of 3: tap_bus 1 is not an end of the branch, 2 to 3\n"},
    {"a non-tap bus that is not an end of its branch",
     {{13, "2 3 0.00 0.08 0.00  50.0 TRAN 2 1 0.975"}},
     "13: warning: branch record 2 of 3: nontap_bus 1 is not an end of the branch, 2 to 3\n"},
    {"a tap ratio typed without its point",
     {{13, "2 3 0.00 0.08 0.00  50.0 TRAN 2 3 975"}},
     "13: warning: branch record 2 of 3: ratio 975 is outside 0.5 to 1.5\n"},
    {"a transformer written in small letters",
     {{13, "2 3 0.00 0.08 0.00  50.0 tran 2 3 0.975"}},
     "13: warning: branch record 2 of 3: type \"tran\" is not TRAN, so the branch is a line and "
     "the rest of its line is ignored\n"},
    {"two blanks before TRAN",
     {{13, "2 3 0.00 0.08 0.00  50.0  TRAN 2 3 0.975"}},
     "13: warning: branch record 2 of 3: type \" TRA\" is not TRAN, so the branch is a line and "
     "the rest of its line is ignored\n"},
    {"a tab inside a bus name",
     {{8, "2 To\twn 0.50 0.20 0.95 1.05"}},
     "8: warning: bus record 2 of 3: name \"To\\twn\" holds a tab; only a blank ends a name, so "
     "the tab is part of it\n"},
    {"a name longer than the 8 characters kept",
     {{8, "2 TownCentre 0.50 0.20 0.95 1.05"}},
     "8: warning: bus record 2 of 3: name \"TownCentre\" has 10 characters; the first 8, "
     "\"TownCent\", are kept\n"},
    // The reader passes over empty lines in front of a record's first number.
    {"an empty line among the bus records, which the reader passes over",
     {{7, "1 Hill 0.00 0.00 0.95 1.05\n"}},
     ""},
    {"past an empty line among the bus records the records keep their lines",
     {{7, "1 Hill 0.00 0.00 0.95 1.05\n"},
      {8, "2 Town 0.50 0.20 1.05 0.95"},
      {11, "3 0.20 1.02 -0.10 0.30"}},
     "9: warning: bus record 2 of 3: v_max 0.95 is below v_min 1.05\n"
     "12: warning: generator record 2 of 2: q_max -0.1 is below q_min 0.3\n"},
    {"one branch fewer announced than given: the last is never read",
     {{5, "2"}},
     "14: warning: a record after the last one the counts announce (branch record 2 of 2, line "
     "13); gridflow reads no further: it looks like a branch record, and branch_count on line 5 "
     "announces 2 branch records\n"},
    {"two equal branch lines are parallel circuits", {{14, "1 2 0.02 0.06 0.03 100.0 LINE"}}, ""},
    {"text after the records is no record",
     {{14, "1 3 0.08 0.24 0.025 100.0 LINE\n\nend of data"}},
     ""},
    {"a generator record on two lines, the file one line longer",
     {{11, "3 0.20 1.02 0.30\n-0.10"}},
     "11: warning: generator record 2 of 2 has 4 values; a generator record is bus, p_gen, "
     "v_sched, q_max, q_min; the reader reads on into the next line\n"},
};

TEST(CheckNetworkFile, WarnsOfWhatTheProgramAcceptsButIsAlmostNeverMeant) {
  for (const Case& c : ACCEPTED) {
    Checked r = Check(Apply(c.edits));
    EXPECT_EQ(r.findings, c.expected) << c.name;
    // A warning leaves this false; only an error sets it, so a warning raised to an error by
    // mistake fails here as well as in the text.
    EXPECT_FALSE(r.check_refused) << c.name;
    EXPECT_FALSE(r.dialog_refused) << c.name;
  }
}

// Four buses form two pairs, 1-2 and 4-3, with bus 1 as the swing bus. Buses 3 and 4 each have a
// branch to another bus, so the warning about a bus without one does not apply, and only following
// the branches from bus 1 shows that they are cut off.
TEST(CheckNetworkFile, BusesWithNoPathToTheSwingBus) {
  Checked r = Check(
      "two islands\n\n4\n0\n2\n1\n"
      "1 A 0 0 0.95 1.05\n2 B 0 0 0.95 1.05\n3 C 0 0 0.95 1.05\n4 D 0 0 0.95 1.05\n"
      "1 2 0.01 0.1 0 100 LINE\n4 3 0.01 0.1 0 100 LINE\n");
  EXPECT_EQ(r.findings,
            "9: warning: buses 3, 4 have no path to the swing bus 1; a solution cannot "
            "converge\n");
}

// Capacities passed by the number of records: 41 branches, 11 transformers.
std::string ManyBranches(int count, const char* type) {
  std::string text = "many\n\n2\n0\n" + std::to_string(count) + "\n1\n1 A 0 0 1 1\n2 B 0 0 1 1\n";
  // Each record joins bus 1 to bus 2 and so takes two branch ends. For a transformer, `type` has
  // to carry the rest of the record too, its two buses and its ratio.
  for (int b = 0; b < count; ++b) text += std::string("1 2 0.01 0.1 0 100 ") + type + "\n";
  return text;
}

// Both files announce a branch_count within 0 to 80, so the count line passes and the refusal
// comes at the first record that no longer fits.
TEST(CheckNetworkFile, RefusesRecordsBeyondTheTables) {
  Checked ends = Check(ManyBranches(41, "LINE"));
  EXPECT_EQ(ends.findings,
            "49: error: branch record 41 of 41 passes the 80 branch ends the table holds (a "
            "branch takes two, one if it joins a bus to itself)\n"
            "49: note: the reader stopped here (\"More than 80 branch ends\")\n");
  Checked transformers = Check(ManyBranches(11, "TRAN 1 2 1.0"));
  EXPECT_EQ(transformers.findings,
            "19: error: branch record 11 of 11 is TRAN record 11; at most 10 transformers fit\n"
            "19: note: the reader stopped here (\"More than 10 transformers\")\n");
  EXPECT_TRUE(transformers.dialog_refused);
}

// Covers files that fail before any record is read. Each gives a single finding with the reader's
// message in parentheses, not an error followed by a note. The blanks at the end of some messages
// are part of the text and must stay in the expected strings.
TEST(CheckNetworkFile, FilesThatCannotBeRead) {
  EXPECT_EQ(Format(CheckNetworkFile("no-such-file.dat")),
            "0: error: the file cannot be opened (\"File does not exist\")\n");
  EXPECT_EQ(Format(CheckNetworkFile("no-such-folder/net.dat")),
            "0: error: the file cannot be opened (\"Path not found  \")\n");
  EXPECT_EQ(Check("").findings,
            "1: error: the file is empty; it begins with two title lines (\"Disk read error \")\n");
  std::ostringstream folder;
  // The current folder stands for a name that exists but cannot be read as a file. It goes through
  // RunCheck, whose output leaves out the line number when it is 0: the name is followed directly
  // by the severity.
  EXPECT_EQ(RunCheck({"."}, folder), 1);
  EXPECT_EQ(folder.str(),
            ".: error: the file cannot be opened (\"File access denied \")\n.: 1 error\n");
  // One character more than the 1,048,576 a line may hold, so the test sits right at the limit.
  Checked long_line = Check(std::string(1048577, 'x') + "\n");
  EXPECT_EQ(long_line.findings,
            "1: error: line 1 is longer than 1,048,576 characters (\"Disk read error \")\n");
  EXPECT_TRUE(long_line.dialog_refused);
}

// Checks what the command prints and returns. A file without findings gets one line; otherwise
// each finding begins with the file name, and a summary line follows. The summary for the broken
// file says one error although two findings are printed, as the note is not counted.
TEST(RunCheck, WritesFindingsAndASummaryPerFile) {
  const testing_support::FixtureFile good("good", Apply({}));
  const testing_support::FixtureFile broken("broken", Apply({{8, "2 Town 0.50 0.20 0.95"}}));
  std::ostringstream out;
  // One file with an error is enough for a result of 1, even though the first file has none, and
  // both files are still reported.
  EXPECT_EQ(RunCheck({good.name(), broken.name()}, out), 1);
  EXPECT_EQ(out.str(), good.name() + ": no problems found\n" + broken.name() +
                           ":8: error: bus record 2 of 3 has 5 values; a bus record is "
                           "number, name, p_load, q_load, v_min, v_max\n" +
                           broken.name() +
                           ":9: note: the reader stopped here (\"Bus 1 is given "
                           "twice\"), one line after the short record\n" +
                           broken.name() + ": 1 error\n");
  // A name on the command line is not held to the 25 characters of a typed one.
  std::string long_name = "./././././././././././" + good.name();
  std::ostringstream long_out;
  // Each "./" stays in the same folder, so the longer name reaches the same file. This holds only
  // while the fixture's name is a relative path.
  EXPECT_EQ(RunCheck({long_name}, long_out), 0);
  EXPECT_EQ(long_out.str(), long_name + ": no problems found\n");
  const testing_support::FixtureFile warned("warned", Apply({{11, "1 0.20 1.04 0.30 -0.10"}}));
  std::ostringstream warned_out;
  EXPECT_EQ(RunCheck({warned.name()}, warned_out), 0);  // warnings alone are no error
  // Looks only for the summary line, since the wording of this warning is already compared in full
  // by the ACCEPTED table. On failure the whole output is printed.
  EXPECT_NE(warned_out.str().find(warned.name() + ": 1 warning\n"), std::string::npos)
      << warned_out.str();
}

}  // namespace

}  // namespace gridflow
