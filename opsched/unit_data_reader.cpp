#include "opsched/unit_data_reader.h"

#include <string>

#include "common/console.h"
#include "common/io_status.h"
#include "common/short_string.h"
#include "common/text_reader.h"
#include "common/title_lines.h"

namespace opsched {

namespace {

// One pass of reading: the file, the line counter and the checks. Every step
// returns true when reading must stop (a failure or a refusal, reported).
struct UnitFileReader {
  OpschedState& st;
  common::Console& console;
  common::TextReader file;

  UnitFileReader(OpschedState& s, common::Console& c) : st(s), console(c), file(s.io) {}

  bool Failed() { return common::IoErrorReported(st.io, st.file_line, console); }

  bool ReadTitles() {
    return common::ReadTitleLines(file, st.io, st.file_line, console, st.title1, st.title2);
  }

  bool ReadUnitCount() {
    ++st.file_line;
    st.unit_count = file.ReadInteger();
    if (Failed()) return true;
    if (st.unit_count < MIN_UNIT_COUNT || st.unit_count > MAX_UNITS) {
      common::IoRefusalReport(st.io, st.file_line, console,
                              "The number of units must be from " + std::to_string(MIN_UNIT_COUNT) +
                                  " to " + std::to_string(MAX_UNITS));
      return true;
    }
    file.SkipLine();
    return false;
  }

  // The four lines of unit u: a caption, never interpreted, then its
  // outputs and heat rate, its costs, its times and initial status.
  bool ReadUnit(int u) {
    ++st.file_line;
    file.SkipLine();
    if (Failed()) return true;

    ++st.file_line;
    st.min_mw[u] = file.ReadReal();
    st.max_mw[u] = file.ReadReal();
    st.inc_hr[u] = file.ReadReal();
    file.SkipLine();
    if (Failed()) return true;

    ++st.file_line;
    st.no_load_cost[u] = file.ReadReal();
    st.start_cost[u] = file.ReadReal();
    st.fuel_cost[u] = file.ReadReal();
    file.SkipLine();
    if (Failed()) return true;

    ++st.file_line;
    st.min_up[u] = file.ReadInteger();
    st.min_down[u] = file.ReadInteger();
    st.init_status[u] = file.ReadInteger();
    file.SkipLine();
    return Failed();
  }

  bool ReadPeriods() {
    ++st.file_line;
    st.period_count = file.ReadInteger();
    if (Failed()) return true;
    if (st.period_count < MIN_PERIOD_COUNT || st.period_count > MAX_PERIODS) {
      common::IoRefusalReport(st.io, st.file_line, console,
                              "The number of periods must be from " +
                                  std::to_string(MIN_PERIOD_COUNT) + " to " +
                                  std::to_string(MAX_PERIODS));
      return true;
    }
    st.period_hours = file.ReadReal();
    file.SkipLine();
    return Failed();
  }

  // The loads follow one another without regard to line ends.
  bool ReadLoads() {
    for (int p = 1; p <= st.period_count; ++p) {
      ++st.file_line;
      st.period[p].load = file.ReadReal();
      if (Failed()) return true;
    }
    return false;
  }

  // Reads the whole file; true when it failed or was refused.
  bool ReadFile() {
    st.file_line = 0;
    file.Name(st.input_file_name);
    if (Failed()) return true;
    file.Open();
    if (Failed()) return true;
    console.EndLine();
    if (ReadTitles() || ReadUnitCount()) return true;
    for (int u = 1; u <= st.unit_count; ++u) {
      if (ReadUnit(u)) return true;
    }
    if (ReadPeriods() || ReadLoads()) return true;
    file.Close();
    return Failed();
  }
};

}  // namespace

void ReadUnitData(OpschedState& st, common::Console& console) {
  UnitFileReader reader(st, console);
  reader.ReadFile();
}

}  // namespace opsched
