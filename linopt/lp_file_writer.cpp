/*
 * Writes a problem as data-file text, one section after another, with its numbers passing through
 * ExactNumber so that reading them back loses no digits. Tables are walked from index 1.
 */
#include "linopt/lp_file_writer.h"

#include <array>
#include <charconv>

#include "common/short_string.h"

namespace linopt {

namespace {

// Longest fixed-point form written; a longer one is written in the shortest
// form, which is then scientific.
constexpr std::ptrdiff_t SHORT_FIXED_LENGTH = 20;

}  // namespace

std::string ExactNumber(Real value) {
  if (value == 0) return "0";
  // Fixed point while it stays short (98000000, not 9.8e+07), else whichever
  // form is shorter.
  std::array<char, 400> digits{};
  // With no precision given, to_chars yields the fewest digits that read back exactly; 400
  // characters hold even the longest double in fixed form.
  const auto fixed =
      std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
  // 1e19 takes 20 characters and stays fixed; 1e20 takes 21 and becomes 1e+20.
  if (fixed.ec == std::errc() && fixed.ptr - digits.data() <= SHORT_FIXED_LENGTH) {
    return std::string(digits.data(), fixed.ptr);
  }
  const auto shortest = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  return std::string(digits.data(), shortest.ptr);
}

void WriteLpFile(std::ostream& out, const LpProblem& lp,
                 const std::vector<std::string>& row_notes) {
  const int n = lp.var_count;
  const int m = lp.constraint_count;
  out << common::Truncate(lp.title1, common::TITLE_LENGTH) << '\n'
      << common::Truncate(lp.title2, common::TITLE_LENGTH) << '\n'
      << n << ' ' << m << '\n';
  for (int j = 1; j <= n; ++j) out << (j > 1 ? " " : "") << ExactNumber(lp.cost[j]);
  out << '\n' << ExactNumber(lp.obj_const) << '\n';
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) out << ExactNumber(lp.orig_a[i][j]) << ' ';
    out << lp.con_type[i] << ' ' << ExactNumber(lp.orig_rhs[i]);
    // Notes count from 0 but rows from 1; a list shorter than the rows leaves the rest without
    // notes.
    const auto note = static_cast<std::size_t>(i - 1);
    if (note < row_notes.size() && !row_notes[note].empty()) out << "   " << row_notes[note];
    out << '\n';
  }
  for (int j = 1; j <= n; ++j) {
    std::string description = lp.var_desc[j];
    // The cast keeps bytes above 127 from turning negative and passing for blanks. An added blank
    // counts toward DESCRIPTION_LENGTH, as the cut comes after it.
    if (!description.empty() && static_cast<unsigned char>(description[0]) > ' ') {
      description.insert(0, 1, ' ');
    }
    out << j << ' ' << ExactNumber(lp.x_min[j]) << ' ' << ExactNumber(lp.x_max[j])
        << common::Truncate(description, DESCRIPTION_LENGTH) << '\n';
  }
}

}  // namespace linopt
