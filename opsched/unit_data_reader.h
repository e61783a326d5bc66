#pragma once

#include <string>

#include "common/io_status.h"
#include "opsched/unit_data.h"

namespace common {
class Console;
}  // namespace common

namespace opsched {

// Accepted range of the unit count and the period count of a data file.
inline constexpr int MIN_UNIT_COUNT = 1;
inline constexpr int MIN_PERIOD_COUNT = 0;

// The data file of a run and the status of reading it.
struct UnitDataFile {
  std::string input_file_name;  // at most 25 characters
  int file_line = 0;
  common::IoStatus io;
};

// Reads the unit and load data file named `file.input_file_name` into
// `data`: the unit data, the counts, `period_hours` and the period loads
// (MW). `file.file_line` counts the file's lines (the loads one by one) for
// the error report. Fails through IoErrorReport (io_failed set) on the first
// item that cannot be opened or read, and through a refusal on the line of
// a unit count outside 1..MAX_UNITS or a period count outside
// 0..MAX_PERIODS; it then returns at once, keeping what was read.
void ReadUnitData(UnitDataFile& file, UnitData& data, common::Console& console);

}  // namespace opsched
