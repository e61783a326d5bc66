/*
 * Compares a whole report with its expected text, character by character, so a changed space,
 * width or blank line fails the test. The state is built in memory with one unit and one period,
 * and no data file is read.
 */
#include "opsched/unit_data_report.h"

#include <gtest/gtest.h>

#include <sstream>

#include "opsched/study_fixture.h"

namespace opsched {

namespace {

TEST(PrintUnitData, ReportShowsFractionsAndOptionsAsTyped) {
  auto state = NewState();
  OpschedState& st = *state;
  st.data.title1 = "T1";
  st.data.title2 = "T2";
  // The values follow the columns of the expected row: 2 and 10 MW, heat rate 900, costs 10, 20
  // and 1.25, minimum times 3 and 2, status -4. The 1.25 shows the rounding to one decimal.
  AddUnit(st, {2, 10, 900, 10, 20, 1.25, 3, 2, -4});
  st.data.period_hours = 2.5;
  AddPeriod(st, 7.5);
  st.data_file.input_file_name = "short.dat";
  st.options.order_option = 0;
  st.options.search_n = 50;
  // A negative number of states must appear as it was entered, not corrected or replaced by a
  // limit.
  st.options.search_x = -2;
  st.options.updown_answer = 'Y';
  std::ostringstream out;
  PrintUnitData(st.data, st.options, st.data_file.input_file_name, out);
  EXPECT_EQ(out.str(),
            "\n"
            " DATA FILE : short.dat\n"
            "\n"
            "T1\n"
            "T2\n"
            "\n"
            "UNIT DATA\n"
            "\n"
            "UNIT  MIN  MAX   INC   NO LOAD START  FUEL  MIN UP  MIN DOWN  INIT\n"
            "      MW   MW     HR    COST    COST  COST  PERIODS PERIODS   STATUS\n"
            "   1    2   10    900     10      20 1.3      3       2        -4\n"
            "\n"
            "LOAD DATA DURING PERIODS OF 2.500 HOURS\n"
            "\n"
            "PERIOD    LOAD\n"
            "           MW\n"
            "   1       7.500\n"
            "\n"
            " COMPLETE ENUMERATION \n"
            "\n"
            "NUMBER OF SEARCH STATES PREVIOUS PERIOD =   50\n"
            "\n"
            "NUMBER OF SEARCH STATES PRESENT PERIOD =   -2\n"
            "\n"
            " MIN UP/DOWN CONSTRAINTS ARE INCLUDED\n"
            "\n");
}

}  // namespace

}  // namespace opsched
