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
  UnitDataFile& data_file;
  UnitData& data;
  common::Console& console;
  common::TextReader file;

  UnitFileReader(UnitDataFile& f, UnitData& d, common::Console& c)
      : data_file(f), data(d), console(c), file(f.io) {}

  bool Failed() { return common::IoErrorReported(data_file.io, data_file.file_line, console); }

  bool ReadTitles() {
    return common::ReadTitleLines(file, data_file.io, data_file.file_line, console, data.title1,
                                  data.title2);
  }

  bool ReadUnitCount() {
    ++data_file.file_line;
    data.unit_count = file.ReadInteger();
    if (Failed()) return true;
    if (data.unit_count < MIN_UNIT_COUNT || data.unit_count > MAX_UNITS) {
      common::IoRefusalReport(data_file.io, data_file.file_line, console,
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
    ++data_file.file_line;
    file.SkipLine();
    if (Failed()) return true;

    ++data_file.file_line;
    data.min_mw[u] = file.ReadReal();
    data.max_mw[u] = file.ReadReal();
    data.inc_hr[u] = file.ReadReal();
    file.SkipLine();
    if (Failed()) return true;

    ++data_file.file_line;
    data.no_load_cost[u] = file.ReadReal();
    data.start_cost[u] = file.ReadReal();
    data.fuel_cost[u] = file.ReadReal();
    file.SkipLine();
    if (Failed()) return true;

    ++data_file.file_line;
    data.min_up[u] = file.ReadInteger();
    data.min_down[u] = file.ReadInteger();
    data.init_status[u] = file.ReadInteger();
    file.SkipLine();
    return Failed();
  }

  bool ReadPeriods() {
    ++data_file.file_line;
    data.period_count = file.ReadInteger();
    if (Failed()) return true;
    if (data.period_count < MIN_PERIOD_COUNT || data.period_count > MAX_PERIODS) {
      common::IoRefusalReport(data_file.io, data_file.file_line, console,
                              "The number of periods must be from " +
                                  std::to_string(MIN_PERIOD_COUNT) + " to " +
                                  std::to_string(MAX_PERIODS));
      return true;
    }
    data.period_hours = file.ReadReal();
    file.SkipLine();
    return Failed();
  }

  // The loads follow one another without regard to line ends.
  bool ReadLoads() {
    for (int p = 1; p <= data.period_count; ++p) {
      ++data_file.file_line;
      data.load[p] = file.ReadReal();
      if (Failed()) return true;
    }
    return false;
  }

  // Reads the whole file; true when it failed or was refused.
  bool ReadFile() {
    data_file.file_line = 0;
    file.Name(data_file.input_file_name);
    if (Failed()) return true;
    file.Open();
    if (Failed()) return true;
    console.EndLine();
    if (ReadTitles() || ReadUnitCount()) return true;
    for (int u = 1; u <= data.unit_count; ++u) {
      if (ReadUnit(u)) return true;
    }
    if (ReadPeriods() || ReadLoads()) return true;
    file.Close();
    return Failed();
  }
};

}  // namespace

void ReadUnitData(UnitDataFile& file, UnitData& data, common::Console& console) {
  UnitFileReader reader(file, data, console);
  reader.ReadFile();
}

}  // namespace opsched
