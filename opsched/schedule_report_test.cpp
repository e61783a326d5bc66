/*
 * Fills run records by hand, without running a study, and compares the printed schedule with the
 * expected text. One test covers the choice of the final state and the walk back, the other how
 * the heading grows with the unit count. Only the table entries the report reads on its way need
 * values.
 */
#include "opsched/schedule_report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "opsched/study_fixture.h"

namespace opsched {

namespace {

TEST(PrintSchedule, LastPeriodFirstAndTiesToTheHigherReachedState) {
  auto st = NewState();
  AddWorkedUnits(*st);
  for (Real load : {10.0, 20.0, 30.0}) AddPeriod(*st, load);
  st->run.state_count = 3;
  st->run.state_units[1] = SetOf({1});
  st->run.state_units[2] = SetOf({1, 2});
  st->run.state_units[3] = SetOf({2});
  st->run.period[3].fcost[1] = 500;
  // The tie at 500 goes to state 2, so the walk is state 2 in period 3, its link to 1 in period 2,
  // then 2 in period 1.
  st->run.period[3].fcost[2] = 500;
  st->run.period[3].reached[1] = true;
  st->run.period[3].reached[2] = true;
  // A state no path reaches is never the final state, whatever its table holds.
  st->run.period[3].fcost[3] = 100;
  st->run.period[3].path[2] = 1;
  st->run.period[3].pcost[2] = 300;
  st->run.period[2].path[1] = 2;
  st->run.period[2].pcost[1] = 150;
  st->run.period[1].path[2] = 1;
  // With no decimals, 120.5 is expected as 121, which pins the rounding of a half.
  st->run.period[1].pcost[2] = 120.5;
  std::ostringstream out;
  PrintSchedule(st->data, st->run, out);
  EXPECT_EQ(out.str(),
            "\n"
            "OPTIMUM COMMITMENT SCHEDULE \n"
            "\n"
            "TOTAL COST = 500.00 R\n"
            "\n"
            "PERIOD STATE    UNIT STATUS  PCOST     LOAD\n"
            "               1   2       R/HR      MW\n"
            "------------------------------------------\n"
            "   3      2   ON  ON        300     30.000\n"
            "   2      1   ON  OFF       150     20.000\n"
            "   1      2   ON  ON        121     10.000\n");
}

TEST(PrintSchedule, HeadingWidensWithTheUnits) {
  auto st = NewState();
  for (int u = 1; u <= 4; ++u) AddUnit(*st, {1, 10, 1000, 0, 0, 1, 0, 0, 1});
  // No period is added and no state is marked reached, so the heading is followed by no rows.
  st->run.state_count = 1;
  std::ostringstream out;
  PrintSchedule(st->data, st->run, out);
  // Four units: 4 * 4 - 11 = 5 blanks between the two heading pieces and a
  // rule of 4 * 4 + 34 hyphens.
  EXPECT_NE(out.str().find("PERIOD STATE    UNIT STATUS " + std::string(5, ' ') +
                           " PCOST     LOAD\n"
                           "               1   2   3   4       R/HR      MW\n" +
                           std::string(50, '-') + "\n"),
            std::string::npos)
      << out.str();
}

}  // namespace

}  // namespace opsched
