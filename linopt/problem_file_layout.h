#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/diagnostics.h"
#include "linopt/lp_problem.h"

namespace linopt {

// The record of n and m, after the two titles (the reader counts one line
// per record, so up to it every record is one line).
inline constexpr int COUNTS_RECORD = 3;

// A problem file as the reader walks it: the file line every record
// begins on, its items as written, the item the reader stops at (on its
// file line, with what is wrong in the words of the file's layout), and
// the first record before it that went on past the end of its first line.
struct ProblemFileLayout {
  // Where the reader fails or refuses the file, on the line of the item.
  std::optional<common::Finding> stop;
  // The first record that continued onto the lines after it (a note), and whether
  // it is one whose layout has no room for that (record 3, record 5, a
  // variable record), unlike the rows of costs and coefficients.
  std::optional<common::Finding> continued;
  bool continued_fixed = false;
  // A note on record 3 when the record the reader stopped in has the shape
  // of the other kind (a constraint where a variable record belongs, or the
  // other way round): n or m does not match the records that follow.
  std::optional<common::Finding> count_hint;
  // A note on the first record line that held numbers past its items (the
  // reader passes over them): the next record may be on it.
  std::optional<common::Finding> joined;
  // A note on a title of two numbers alone, as record 3 holds, in a file
  // refused past the counts: a title line may be missing.
  std::optional<common::Finding> title_hint;
  // Oddities that change nothing read: titles and descriptions cut, a
  // record after the last one the counts announce.
  std::vector<common::Finding> remarks;

  int cost_line = 0;
  std::array<int, MAX_ROWS + 1> constraint_line{};
  std::array<int, MAX_COLUMNS + 1> variable_line{};
  // No {} on arrays of strings: they need none, and clang 14's constant
  // evaluator can crash on it (clang-tidy aborts on this header).
  std::array<std::string, MAX_COLUMNS + 1> cost_item, xmin_item, xmax_item;
  std::array<std::string, MAX_ROWS + 1> rhs_item;
};

// Walks the file at `path` as ReadProblemFile reads it, without its tables.
ProblemFileLayout ScanProblemFileLayout(const std::string& path);

}  // namespace linopt
