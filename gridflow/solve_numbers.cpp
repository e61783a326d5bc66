#include "gridflow/solve_numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace gridflow {

char* WriteNumber(char* at, std::optional<Real> value, const char* null_text) {
  if (!value || !std::isfinite(*value)) {
    const std::size_t length = std::strlen(null_text);
    std::memcpy(at, null_text, length);
    return at + length;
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
