#include "opsched/period_table_report.h"

#include <ostream>

#include "common/number_format.h"
#include "opsched/report_row.h"
#include "opsched/status_table_report.h"

namespace opsched {

void PrintPeriodTable(const OpschedState& st, int p, std::ostream& out) {
  const PeriodRecord& record = st.period[p];
  ReportRow row(out);
  std::ostream& line = row.out();
  row.End();
  if (p == 0) {
    line << " INITIAL CONDITIONS ";
  } else {
    line << "PERIOD ";
    common::WriteInteger(line, p, 0);
    line << "   SYSTEM LOAD = ";
    common::WriteFixed(line, record.load, 0, 3);
    line << " MW";
  }
  row.End();
  line << "STATE  UNIT STATUS ";
  WriteRepeated(line, ' ', 4 * st.unit_count - 11);
  line << " PCOST  PATH    FCOST";
  row.End();
  line << "     ";
  for (int u = 1; u <= st.unit_count; ++u) common::WriteInteger(line, u, 4);
  line << "     R/HR            R";
  row.End();
  WriteRepeated(line, '-', 4 * st.unit_count + 30);
  row.End();
  // A reached state never has a counter of 0.
  for (int s = 1; s <= st.state_count; ++s) {
    if (record.pcost[s] == HUGE_COST || st.updown[s][1] == 0) continue;
    common::WriteInteger(line, s, 3);
    line << "  ";
    for (int u = 1; u <= st.unit_count; ++u) common::WriteInteger(line, st.updown[s][u], 4);
    line << "  ";
    common::WriteFixed(line, record.pcost[s], 7, 0);
    line << "  ";
    common::WriteInteger(line, record.path[s], 3);
    line << "  ";
    common::WriteFixed(line, record.fcost[s], 9, 2);
    row.End();
  }
}

}  // namespace opsched
