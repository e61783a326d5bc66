#include "gridflow/solve_numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace gridflow {

char* WriteNumber(char* at, std::optional<Real> value, const char* null_text) {
  if (!value || !std::isfinite(*value)) {
    const std::string_view text(null_text);
    return std::copy(text.begin(), text.end(), at);
  }
  // Negative zero reads back as zero; written as 0, it reads the same.
  const Real v = *value == 0 ? 0.0 : *value;
  return std::to_chars(at, at + NUMBER_ROOM, v).ptr;
}

void AppendNumber(std::string& out, std::optional<Real> value, const char* null_text) {
  std::array<char, NUMBER_ROOM> text{};
  out.append(text.data(), WriteNumber(text.data(), value, null_text));
}

}  // namespace gridflow
