/*
 * Picks the cheapest reached state of the last period, then follows the stored path links back to
 * period 1. The links lead backwards, so the rows run from the last period to the first.
 */
#include "opsched/schedule_report.h"

#include <ostream>

#include "common/number_format.h"
#include "common/report_line.h"
#include "opsched/status_table_report.h"

namespace opsched {

void PrintSchedule(const UnitData& data, const CommitmentRun& run, std::ostream& out) {
  out << '\n';
  const PeriodRecord& last = run.period[data.period_count];
  Real best = 0;
  int b = 0;
  for (int s = 1; s <= run.state_count; ++s) {
    if (!last.reached[s]) continue;
    // While b is 0 no reached state has been seen, so best needs no starting maximum; <= hands a
    // tie to the later state.
    if (b == 0 || last.fcost[s] <= best) {
      best = last.fcost[s];
      b = s;
    }
  }
  common::ReportLine line(out);
  line << "OPTIMUM COMMITMENT SCHEDULE ";
  line.End();
  line.End();
  line << "TOTAL COST = " << common::Fixed(best, 0, 2) << " R";
  line.End();
  line.End();
  line << "PERIOD STATE    UNIT STATUS ";
  // Two units give 4 * 2 - 11 = -3, for which nothing is written; three units give 1 blank.
  line.Repeat(' ', 4 * data.unit_count - 11);
  line << " PCOST     LOAD";
  line.End();
  line.Repeat(' ', 12);
  for (int u = 1; u <= data.unit_count; ++u) line << common::Integer(u, 4);
  line << "       R/HR      MW";
  line.End();
  line.Repeat('-', 4 * data.unit_count + 34);
  line.End();
  for (int t = data.period_count; t >= 1; --t) {
    const PeriodRecord& record = run.period[t];
    line << common::Integer(t, 4) << "    " << common::Integer(b, 3) << "   ";
    for (int u = 1; u <= data.unit_count; ++u) line << UnitStatusText(run.state_units[b], u);
    line << "  " << common::Fixed(record.pcost[b], 7, 0) << "   "
         << common::Fixed(data.load[t], 8, 3);
    line.End();
    // Taken after the row is printed: period t's link names the state of period t - 1.
    b = record.path[b];
  }
}

}  // namespace opsched
