#include "opsched/period_table_report.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "common/number_format.h"
#include "opsched/status_table_report.h"

namespace opsched {

void PrintPeriodTable(const OpschedState& st, int p, std::ostream& out) {
  const PeriodRecord& record = st.period[p];
  out << '\n';
  if (p == 0) {
    out << " INITIAL CONDITIONS " << '\n';
  } else {
    out << "PERIOD " << common::FormatInteger(p, 0)
        << "   SYSTEM LOAD = " << common::FormatFixed(record.load, 0, 3) << " MW" << '\n';
  }
  out << "STATE  UNIT STATUS ";
  WriteRepeated(out, ' ', 4 * st.unit_count - 11);
  out << " PCOST  PATH    FCOST" << '\n';
  out << "     ";
  for (int u = 1; u <= st.unit_count; ++u) out << common::FormatInteger(u, 4);
  out << "     R/HR            R" << '\n';
  WriteRepeated(out, '-', 4 * st.unit_count + 30);
  out << '\n';
  // A reached state never has a counter of 0.
  for (int s = 1; s <= st.state_count; ++s) {
    if (record.pcost[s] == HUGE_COST || st.updown[s][1] == 0) continue;
    out << common::FormatInteger(s, 3) << "  ";
    for (int u = 1; u <= st.unit_count; ++u) out << common::FormatInteger(st.updown[s][u], 4);
    out << "  " << common::FormatFixed(record.pcost[s], 7, 0) << "  "
        << common::FormatInteger(record.path[s], 3) << "  "
        << common::FormatFixed(record.fcost[s], 9, 2) << '\n';
  }
}

}  // namespace opsched
