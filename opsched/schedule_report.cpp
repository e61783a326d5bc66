#include "opsched/schedule_report.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "common/number_format.h"
#include "opsched/status_table_report.h"

namespace opsched {

void PrintSchedule(const OpschedState& st, std::ostream& out) {
  out << '\n';
  const PeriodRecord& last = st.period[st.period_count];
  Real best = HUGE_COST;
  int b = 0;
  for (int s = 1; s <= st.state_count; ++s) {
    if (last.fcost[s] <= best) {
      best = last.fcost[s];
      b = s;
    }
  }
  out << "OPTIMUM COMMITMENT SCHEDULE " << '\n' << '\n';
  out << "TOTAL COST = " << common::FormatFixed(best, 0, 2) << " R" << '\n' << '\n';
  out << "PERIOD STATE    UNIT STATUS ";
  WriteRepeated(out, ' ', 4 * st.unit_count - 11);
  out << " PCOST     LOAD" << '\n';
  WriteRepeated(out, ' ', 12);
  for (int u = 1; u <= st.unit_count; ++u) out << common::FormatInteger(u, 4);
  out << "       R/HR      MW" << '\n';
  WriteRepeated(out, '-', 4 * st.unit_count + 34);
  out << '\n';
  for (int t = st.period_count; t >= 1; --t) {
    const PeriodRecord& record = st.period[t];
    out << common::FormatInteger(t, 4) << "    " << common::FormatInteger(b, 3) << "   ";
    for (int u = 1; u <= st.unit_count; ++u) out << UnitStatusText(st.state_units[b], u);
    out << "  " << common::FormatFixed(record.pcost[b], 7, 0) << "   "
        << common::FormatFixed(record.load, 8, 3) << '\n';
    b = record.path[b];
  }
}

}  // namespace opsched
