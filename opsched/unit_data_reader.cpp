#include "opsched/unit_data_reader.h"

#include <string>

#include "common/console.h"
#include "common/io_status.h"
#include "common/short_string.h"
#include "common/text_reader.h"

namespace opsched {

void ReadUnitData(OpschedState& st, common::Console& console) {
  common::TextReader file(st.io);

  st.file_line = 0;
  file.Name(st.input_file_name);
  if (common::IoErrorReported(st.io, st.file_line, console)) return;
  file.Open();
  if (common::IoErrorReported(st.io, st.file_line, console)) return;
  console.EndLine();

  ++st.file_line;
  st.title1 = file.ReadString(common::TITLE_LENGTH);
  file.SkipLine();
  if (common::IoErrorReported(st.io, st.file_line, console)) return;
  ++st.file_line;
  st.title2 = file.ReadString(common::TITLE_LENGTH);
  file.SkipLine();
  if (common::IoErrorReported(st.io, st.file_line, console)) return;

  ++st.file_line;
  st.unit_count = file.ReadInteger();
  if (common::IoErrorReported(st.io, st.file_line, console)) return;
  if (st.unit_count < MIN_UNIT_COUNT || st.unit_count > MAX_UNITS) {
    common::IoRefusalReport(st.io, st.file_line, console,
                            "The number of units must be from " + std::to_string(MIN_UNIT_COUNT) +
                                " to " + std::to_string(MAX_UNITS));
    return;
  }
  file.SkipLine();

  for (int u = 1; u <= st.unit_count; ++u) {
    ++st.file_line;  // caption line, never interpreted
    file.SkipLine();
    if (common::IoErrorReported(st.io, st.file_line, console)) return;

    ++st.file_line;
    st.min_mw[u] = file.ReadReal();
    st.max_mw[u] = file.ReadReal();
    st.inc_hr[u] = file.ReadReal();
    file.SkipLine();
    if (common::IoErrorReported(st.io, st.file_line, console)) return;

    ++st.file_line;
    st.no_load_cost[u] = file.ReadReal();
    st.start_cost[u] = file.ReadReal();
    st.fuel_cost[u] = file.ReadReal();
    file.SkipLine();
    if (common::IoErrorReported(st.io, st.file_line, console)) return;

    ++st.file_line;
    st.min_up[u] = file.ReadInteger();
    st.min_down[u] = file.ReadInteger();
    st.init_status[u] = file.ReadInteger();
    file.SkipLine();
    if (common::IoErrorReported(st.io, st.file_line, console)) return;
  }

  ++st.file_line;
  st.period_count = file.ReadInteger();
  if (common::IoErrorReported(st.io, st.file_line, console)) return;
  if (st.period_count < MIN_PERIOD_COUNT || st.period_count > MAX_PERIODS) {
    common::IoRefusalReport(st.io, st.file_line, console,
                            "The number of periods must be from " +
                                std::to_string(MIN_PERIOD_COUNT) + " to " +
                                std::to_string(MAX_PERIODS));
    return;
  }
  st.period_hours = file.ReadReal();
  file.SkipLine();
  if (common::IoErrorReported(st.io, st.file_line, console)) return;

  // The loads follow one another without regard to line ends.
  for (int p = 1; p <= st.period_count; ++p) {
    ++st.file_line;
    st.period[p].load = file.ReadReal();
    if (common::IoErrorReported(st.io, st.file_line, console)) return;
  }

  file.Close();
  common::IoErrorReport(st.io, st.file_line, console);
}

}  // namespace opsched
