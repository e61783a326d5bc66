/*
 * Prints one row per state with each unit shown as on or off, and supplies the status text that
 * the schedule report also uses.
 */
#include "opsched/status_table_report.h"

#include <ostream>

#include "common/number_format.h"
#include "common/report_line.h"

namespace opsched {

// Both texts are four characters wide, matching the columns of the unit numbers.
const char* UnitStatusText(UnitSet set, int unit) { return InSet(set, unit) ? "ON  " : "OFF "; }

void PrintStatusTable(const UnitData& data, const CommitmentRun& run, std::ostream& out) {
  common::ReportLine line(out);
  line.End();
  line << "UNIT STATUS TABLE USED IN DYNAMIC PROGRAMMING SEARCH";
  line.End();
  line.End();
  line << "STATE  UNIT STATUS";
  line.End();
  line << "     ";
  for (int u = 1; u <= data.unit_count; ++u) line << common::Integer(u, 4);
  line.End();
  // The rule spans a full row: 4 for the state number, 3 blanks and 4 per unit.
  line.Repeat('-', 4 * data.unit_count + 7);
  line.End();
  for (int s = 1; s <= run.state_count; ++s) {
    line << common::Integer(s, 4) << "   ";
    for (int u = 1; u <= data.unit_count; ++u) line << UnitStatusText(run.state_units[s], u);
    line.End();
  }
}

}  // namespace opsched
