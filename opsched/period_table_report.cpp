/*
 * Lays out one period's record as a text table: a heading, column titles that widen by four
 * characters per unit, then a line for each reached state that is not hidden. Costs and paths come
 * from the record of period p, but the counters in run.updown have no period index, so the table
 * shows whatever they hold at the time of the call.
 */
#include "opsched/period_table_report.h"

#include <ostream>

#include "common/number_format.h"
#include "common/report_line.h"
#include "opsched/status_table_report.h"

namespace opsched {

void PrintPeriodTable(const UnitData& data, const CommitmentRun& run, int p, std::ostream& out) {
  const PeriodRecord& record = run.period[p];
  common::ReportLine line(out);
  line.End();
  if (p == 0) {
    line << " INITIAL CONDITIONS ";
  } else {
    line << "PERIOD " << common::Integer(p, 0)
         << "   SYSTEM LOAD = " << common::Fixed(data.load[p], 0, 3) << " MW";
  }
  line.End();
  line << "STATE  UNIT STATUS ";
  // Puts the end of PCOST over the last digit of its column: with three units one blank is added,
  // and both end at character 26.
  line.Repeat(' ', 4 * data.unit_count - 11);
  line << " PCOST  PATH    FCOST";
  line.End();
  line << "     ";
  for (int u = 1; u <= data.unit_count; ++u) line << common::Integer(u, 4);
  line << "     R/HR            R";
  line.End();
  line.Repeat('-', 4 * data.unit_count + 30);
  line.End();
  // A state reached in a period has no counter of 0; only the initial state
  // can, and unit 1's then hides its line.
  for (int s = 1; s <= run.state_count; ++s) {
    if (!record.reached[s] || run.updown[s][1] == 0) continue;
    line << common::Integer(s, 3) << "  ";
    for (int u = 1; u <= data.unit_count; ++u) line << common::Integer(run.updown[s][u], 4);
    line << "  " << common::Fixed(record.pcost[s], 7, 0) << "  "
         << common::Integer(record.path[s], 3) << "  " << common::Fixed(record.fcost[s], 9, 2);
    line.End();
  }
}

}  // namespace opsched
