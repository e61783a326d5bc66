#include "common/number_syntax.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace common {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Advances over one or more digits; false when there is none.
bool Digits(std::string_view text, std::size_t& pos) {
  std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return pos > start;
}

void OptionalSign(std::string_view text, std::size_t& pos) {
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
}

}  // namespace

bool ParseInteger(std::string_view text, int& value) {
  std::size_t pos = 0;
  OptionalSign(text, pos);
  if (!Digits(text, pos) || pos != text.size()) return false;
  // Leading zeros may make the text long; the magnitude decides the range.
  long magnitude = 0;
  bool negative = text[0] == '-';
  for (std::size_t i = (text[0] == '+' || text[0] == '-') ? 1 : 0; i < text.size(); ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > 32768) return false;
  }
  long result = negative ? -magnitude : magnitude;
  if (result > 32767) return false;
  value = static_cast<int>(result);
  return true;
}

bool ParseReal(std::string_view text, Real& value) {
  std::size_t pos = 0;
  OptionalSign(text, pos);
  if (!Digits(text, pos)) return false;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    if (!Digits(text, pos)) return false;
  }
  if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
    ++pos;
    OptionalSign(text, pos);
    if (!Digits(text, pos)) return false;
  }
  if (pos != text.size()) return false;
  // from_chars reads the syntax checked above to the same correctly rounded
  // value as strtod, without a terminated copy; it takes no '+'. A value out
  // of its range (an overflow, or an underflow that strtod takes to 0) is
  // left to strtod itself.
  const char* first = text.data();
  if (*first == '+') ++first;
  Real result = 0;
  if (std::from_chars(first, text.data() + text.size(), result).ec != std::errc()) {
    std::string copy(text);
    result = std::strtod(copy.c_str(), nullptr);
  }
  if (!std::isfinite(result) || std::fabs(result) > MAX_REAL_MAGNITUDE) return false;
  value = result;
  return true;
}

}  // namespace common
