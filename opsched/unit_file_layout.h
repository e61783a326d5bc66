#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/diagnostics.h"
#include "opsched/opsched_state.h"

namespace opsched {

// The three numbers of each of a unit's lines b, c and d, in file order:
// min_mw max_mw inc_hr, no_load_cost start_cost fuel_cost, min_up min_down
// init_status.
inline constexpr int UNIT_ITEMS = 9;

// A unit and load data file as the reader walks it, line by line: where each
// record stands, its items as written, the first line that leaves the
// layout (a line with fewer numbers than it should hold, which the reader
// completes from the next line), and the item where the reader fails or
// refuses the file, on the file line it stands on (an item that is not a
// number, a count out of range, the end of the file).
struct UnitFileLayout {
  // The first short line (what it holds against its layout), with hints
  // about it: a line just before it with more numbers than it holds, a
  // caption line before it that holds numbers only (a caption missing).
  std::optional<common::Finding> mistake;
  std::vector<common::Finding> hints;
  // Where the reader stops, on the line of the item, in the layout's words.
  std::optional<common::Finding> failure;
  // Oddities that do not change what is read: titles cut, loads not read.
  std::vector<common::Finding> remarks;

  // File lines of the records reached (0: not reached).
  std::array<std::array<int, 4>, MAX_UNITS + 1> unit_line{};  // a, b, c, d
  int period_line = 0;
  std::array<int, MAX_PERIODS + 1> load_line{};
  // The reader stopped among the loads, where it counts one line per load.
  bool failed_in_loads = false;

  // The items as written, where they were read.
  // No {} on arrays of strings: they need none, and clang 14's constant
  // evaluator can crash on it (clang-tidy aborts on this header).
  std::array<std::array<std::string, UNIT_ITEMS>, MAX_UNITS + 1> unit_item;
  std::array<std::string, MAX_PERIODS + 1> load_item;
  std::string period_hours_item;
};

// Walks the file at `path` as ReadUnitData reads it, without its tables.
UnitFileLayout ScanUnitFileLayout(const std::string& path);

}  // namespace opsched
