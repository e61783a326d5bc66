/*
 * Compares the whole printed table with the expected text for four hand-made states, blanks
 * included.
 */
#include "opsched/status_table_report.h"

#include <gtest/gtest.h>

#include <sstream>

#include "opsched/study_fixture.h"

namespace opsched {

namespace {

// The rule is 4 * 4 + 7 = 23 hyphens, as long as a row. Rows keep the trailing blanks of the last
// unit's text: one after OFF, two after ON.
TEST(PrintStatusTable, FourUnitsGiveLinesOf23Characters) {
  auto st = NewState();
  for (int u = 1; u <= 4; ++u) AddUnit(*st, {1, 10, 1000, 0, 0, 1, 0, 0, 1});
  st->run.state_count = 4;
  st->run.state_units[1] = SetOf({2});
  st->run.state_units[2] = SetOf({2, 4});
  st->run.state_units[3] = SetOf({1, 2, 4});
  st->run.state_units[4] = SetOf({1, 2, 3, 4});
  std::ostringstream out;
  PrintStatusTable(st->data, st->run, out);
  EXPECT_EQ(out.str(),
            "\n"
            "UNIT STATUS TABLE USED IN DYNAMIC PROGRAMMING SEARCH\n"
            "\n"
            "STATE  UNIT STATUS\n"
            "        1   2   3   4\n"
            "-----------------------\n"
            "   1   OFF ON  OFF OFF \n"
            "   2   OFF ON  OFF ON  \n"
            "   3   ON  ON  OFF ON  \n"
            "   4   ON  ON  ON  ON  \n");
}

}  // namespace

}  // namespace opsched
