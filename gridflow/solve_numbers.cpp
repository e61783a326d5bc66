#include "gridflow/solve_numbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace gridflow {

namespace {

// Room for the longest shortest form of a double ("-2.2250738585072014e-308").
constexpr std::size_t NUMBER_ROOM = 32;

}  // namespace

void AppendNumber(std::string& out, std::optional<Real> value, const char* null_text) {
  if (!value || !std::isfinite(*value)) {
    out += null_text;
    return;
  }
  std::array<char, NUMBER_ROOM> text{};
  // Negative zero reads back as zero; written as 0, it reads the same.
  const Real v = *value == 0 ? 0.0 : *value;
  const auto result = std::to_chars(text.data(), text.data() + text.size(), v);
  out.append(text.data(), result.ptr);
}

}  // namespace gridflow
