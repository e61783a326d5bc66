/*
 * Checks ReadUnitData by giving it small data files and comparing the tables it fills, the line
 * counter it leaves and the exact console text. ReadText does the common work, and the tests build
 * their input from title lines, a count line, unit blocks and a period line, so an expected line
 * number follows from an item's place in that text. The counter is not always the physical line:
 * loads are counted singly, and an item may be taken from a later line than the one counted.
 */
#include "opsched/unit_data_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/console.h"
#include "opsched/study_fixture.h"
#include "tests/fixture_file.h"

namespace opsched {

namespace {

// Writes `text` to a file of the test's own and reads it.
struct ReadResult {
  std::unique_ptr<OpschedState> st;
  std::string console;
};

// The console writes into a string stream, so the bell and the newlines the reader sends are part
// of what the tests compare. The state is returned through its pointer and can be inspected after
// the stream and the console are gone.
ReadResult ReadText(const std::string& text) {
  const testing_support::FixtureFile file("units", text);
  ReadResult r;
  r.st = NewState();
  r.st->data_file.input_file_name = file.name();
  std::ostringstream screen;
  common::Console console(screen, false);
  ReadUnitData(r.st->data_file, r.st->data, console);
  r.console = screen.str();
  return r;
}

const std::string UNIT_ONE =
    "UNIT 1\n"
    "2 10 900\n"
    "10 20 20\n"
    "0 0 1\n";
const std::string UNIT_TWO =
    "UNIT 2\n"
    "3 8 800\n"
    "15 30 20\n"
    "0 0 -1\n";

TEST(ReadUnitData, TwoUnitsAndLoadsOnOneLine) {
  ReadResult r =
      ReadText("FIRST TITLE\nSECOND TITLE\n2\n" + UNIT_ONE + UNIT_TWO + "3 1\n150 250 180\n");
  const OpschedState& st = *r.st;
  EXPECT_FALSE(st.data_file.io.io_failed);
  // A read without errors still writes one newline, so the failure texts below begin with it too
  // once the file is open.
  EXPECT_EQ(r.console, "\n");
  EXPECT_EQ(st.data.title1, "FIRST TITLE");
  EXPECT_EQ(st.data.title2, "SECOND TITLE");
  ASSERT_EQ(st.data.unit_count, 2);
  EXPECT_EQ(st.data.period_count, 3);
  EXPECT_EQ(st.data.period_hours, 1.0);
  EXPECT_EQ(st.data.load[1], 150.0);
  EXPECT_EQ(st.data.load[2], 250.0);
  EXPECT_EQ(st.data.load[3], 180.0);
  EXPECT_EQ(st.data.min_mw[2], 3.0);
  EXPECT_EQ(st.data.max_mw[2], 8.0);
  EXPECT_EQ(st.data.inc_hr[2], 800.0);
  EXPECT_EQ(st.data.no_load_cost[2], 15.0);
  EXPECT_EQ(st.data.start_cost[2], 30.0);
  EXPECT_EQ(st.data.fuel_cost[2], 20.0);
  EXPECT_EQ(st.data.init_status[1], 1);
  EXPECT_EQ(st.data.init_status[2], -1);
  // Line 12 is the period line; the loads are counted 13, 14, 15.
  EXPECT_EQ(st.data_file.file_line, 15);
}

TEST(ReadUnitData, LoadsAreCountedOneByOne) {
  ReadResult r = ReadText("T1\nT2\n2\n" + UNIT_ONE + UNIT_TWO + "3 1\n150 250 x\n");
  EXPECT_TRUE(r.st->data_file.io.io_failed);
  EXPECT_EQ(r.console, "\n\aError in numeric format\n error on line 15 of input file \n");
  EXPECT_EQ(r.st->data.load[2], 250.0);
}

TEST(ReadUnitData, LongTitleKeepsEightyCharacters) {
  std::string long_title(80, 'A');
  ReadResult r = ReadText(long_title + "BEYOND 80\nSECOND\n1\n" + UNIT_ONE + "1 2\n50\n");
  EXPECT_FALSE(r.st->data_file.io.io_failed);
  EXPECT_EQ(r.st->data.title1, long_title);
  EXPECT_EQ(r.st->data.title2, "SECOND");
  EXPECT_EQ(r.st->data.period_hours, 2.0);
}

TEST(ReadUnitData, CaptionLineIsNeverInterpreted) {
  ReadResult r = ReadText("T1\nT2\n1\n99 98 97 x\n2 10 900\n10 20 20\n0 0 1\n1 1\n5\n");
  EXPECT_FALSE(r.st->data_file.io.io_failed);
  EXPECT_EQ(r.st->data.min_mw[1], 2.0);
  EXPECT_EQ(r.st->data.load[1], 5.0);
}

TEST(ReadUnitData, ShortDataLineShiftsLaterItems) {
  // inc_hr comes from the next line, whose rest is skipped; the cost line
  // then reads the status line, and the status line reads the caption of
  // unit 2, which fails while the counter says line 7.
  ReadResult r = ReadText("T1\nT2\n2\nUNIT 1\n2 10\n900 5 5\n0 0 1\n" + UNIT_TWO);
  const OpschedState& st = *r.st;
  EXPECT_EQ(st.data.inc_hr[1], 900.0);
  EXPECT_EQ(st.data.no_load_cost[1], 0.0);
  EXPECT_EQ(st.data.start_cost[1], 0.0);
  EXPECT_EQ(st.data.fuel_cost[1], 1.0);
  EXPECT_EQ(r.console, "\n\aError in numeric format\n error on line 7 of input file \n");
}

TEST(ReadUnitData, FileFailuresNameTheirLine) {
  struct Case {
    const char* text;  // nullptr: no file
    const char* console;
  };
  const Case cases[] = {
      {nullptr, "\aFile does not exist\n error on line 0 of input file \n"},
      {"T1\nT2\nX\n", "\n\aError in numeric format\n error on line 3 of input file \n"},
      {"", "\n\aDisk read error \n error on line 1 of input file \n"},
      {"T1\nT2\n1\nUNIT 1\n2 10 900\n", "\n\aDisk read error \n error on line 6 of input file \n"},
      {"T1\nT2\n1\nUNIT 1\n2 10 900\n10 20 20\n0 0 1\n2 1\n50\n",
       "\n\aDisk read error \n error on line 10 of input file \n"},
  };
  for (const Case& c : cases) {
    ReadResult r{NewState(), {}};
    if (c.text) {
      r = ReadText(c.text);
    } else {
      r.st->data_file.input_file_name = ::testing::TempDir() + "opsched_no_such_file.dat";
      std::ostringstream screen;
      common::Console console(screen, false);
      ReadUnitData(r.st->data_file, r.st->data, console);
      r.console = screen.str();
    }
    EXPECT_TRUE(r.st->data_file.io.io_failed) << c.console;
    EXPECT_EQ(r.console, c.console);
  }
}

TEST(ReadUnitData, CountsBeyondTheTablesAreRefused) {
  struct Case {
    std::string text;
    int line;
  };
  const std::string units = "T1\nT2\n1\n" + UNIT_ONE;
  const Case cases[] = {
      {"T1\nT2\n11\n", 3},  {"T1\nT2\n0\n", 3},    {"T1\nT2\n-1\n", 3},
      {units + "9 1\n", 8}, {units + "-1 1\n", 8},
  };
  for (const Case& c : cases) {
    ReadResult r = ReadText(c.text);
    EXPECT_TRUE(r.st->data_file.io.io_failed) << c.text;
    std::string limit = c.line == 3 ? "The number of units must be from 1 to 10"
                                    : "The number of periods must be from 0 to 8";
    EXPECT_EQ(r.console,
              "\n\a" + limit + "\n error on line " + std::to_string(c.line) + " of input file \n");
  }
  // These are the largest accepted counts, 10 units and 8 periods. Only the absence of a refusal
  // is tested, because both texts end before their data is complete.
  for (const char* text : {"T1\nT2\n10\n", "T1\nT2\n1\nU\n2 10 900\n10 20 20\n0 0 1\n8 1\n"}) {
    ReadResult r = ReadText(text);
    // Within the limits: the reading goes on (and here runs out of file).
    EXPECT_EQ(r.console.find("must be"), std::string::npos) << text;
  }
  // With zero periods no load is looked for, so a file ending right after the period line is
  // complete.
  ReadResult none = ReadText(units + "0 1\n");
  EXPECT_FALSE(none.st->data_file.io.io_failed);
  EXPECT_EQ(none.st->data.period_count, 0);
}

}  // namespace

}  // namespace opsched
