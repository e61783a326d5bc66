/*
 * Checks number text from case files against a strict decimal grammar, then lets from_chars
 * convert it, and prints reals back as short text. The scan comes first because from_chars alone
 * would also take "inf" and "nan" and stop quietly at trailing characters. The caller's value is
 * written only once the checks have passed.
 */
#include "gridflow/case_number.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace gridflow {

namespace {

// The cast matters: isdigit is undefined for a negative char.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The end of the run of digits that starts at `i`.
std::size_t DigitsEnd(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

}  // namespace

bool ParseCaseNumber(std::string_view text, Real& value) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t start = i;
  i = DigitsEnd(text, i);
  bool digits = i > start;
  if (i < text.size() && text[i] == '.') {
    std::size_t fraction = i + 1;
    i = DigitsEnd(text, fraction);
    digits = digits || i > fraction;
  }
  if (!digits) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponent = i;
    i = DigitsEnd(text, i);
    if (i == exponent) return false;
  }
  if (i != text.size()) return false;
  // from_chars takes no plus sign.
  std::string_view digits_part = text[0] == '+' ? text.substr(1) : text;
  Real parsed = 0;
  auto [end, error] =
      std::from_chars(digits_part.data(), digits_part.data() + digits_part.size(), parsed);
  // "1e999" passes the scan and is refused here, as out of range.
  if (error != std::errc() || end != digits_part.data() + digits_part.size()) return false;
  if (!std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

std::string DataFileReal(Real value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

}  // namespace gridflow
