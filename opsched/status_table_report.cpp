#include "opsched/status_table_report.h"

#include <ostream>

#include "common/number_format.h"
#include "opsched/report_row.h"

namespace opsched {

const char* UnitStatusText(UnitSet set, int unit) { return InSet(set, unit) ? "ON  " : "OFF "; }

void WriteRepeated(std::ostream& out, char c, int count) {
  for (int i = 0; i < count; ++i) out.put(c);
}

void PrintStatusTable(const OpschedState& st, std::ostream& out) {
  ReportRow row(out);
  std::ostream& line = row.out();
  row.End();
  line << "UNIT STATUS TABLE USED IN DYNAMIC PROGRAMMING SEARCH";
  row.End();
  row.End();
  line << "STATE  UNIT STATUS";
  row.End();
  line << "     ";
  for (int u = 1; u <= st.unit_count; ++u) line << common::Integer(u, 4);
  row.End();
  WriteRepeated(line, '-', 4 * st.unit_count + 7);
  row.End();
  for (int s = 1; s <= st.state_count; ++s) {
    line << common::Integer(s, 4) << "   ";
    for (int u = 1; u <= st.unit_count; ++u) line << UnitStatusText(st.state_units[s], u);
    row.End();
  }
}

}  // namespace opsched
