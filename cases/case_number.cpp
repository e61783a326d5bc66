#include "cases/case_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <system_error>

namespace cases {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Powers of ten that a double holds exactly.
constexpr Real EXACT_POWERS[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int LARGEST_EXACT_POWER = 22;
// The largest whole number below which every whole number is a double.
constexpr std::uint64_t EXACT_MANTISSA = std::uint64_t{1} << 53;
// Digits that always fit 64 bits.
constexpr int MANTISSA_DIGITS = 19;
// An exponent beyond this is out of every double's range either way.
constexpr int EXPONENT_CAP = 100000;

}  // namespace

std::size_t ScanCaseNumber(std::string_view text, Real& value) {
  const char* p = text.data();
  const char* const end = p + text.size();
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  // The digits are gathered as a whole number `mantissa` while they are
  // scanned; past MANTISSA_DIGITS it wraps (unsigned), and the long path
  // below reads the text instead.
  std::uint64_t mantissa = 0;
  const char* const whole = p;
  for (; p < end && IsDigit(*p); ++p)
    mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
  const char* const whole_end = p;
  const char* fraction = p;
  if (p < end && *p == '.') {
    fraction = ++p;
    for (; p < end && IsDigit(*p); ++p) {
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
    }
  }
  const char* const fraction_end = p;
  if (whole_end == whole && fraction_end == fraction) return 0;
  int exponent = 0;
  if (p < end && (*p == 'e' || *p == 'E')) {
    ++p;
    bool negative_exponent = false;
    if (p < end && (*p == '+' || *p == '-')) negative_exponent = *p++ == '-';
    if (p == end || !IsDigit(*p)) return 0;
    for (; p < end && IsDigit(*p); ++p) {
      if (exponent < EXPONENT_CAP) exponent = exponent * 10 + (*p - '0');
    }
    if (negative_exponent) exponent = -exponent;
  }
  const char* const stop = p;
  auto length = static_cast<std::size_t>(stop - text.data());
  auto fraction_digits = static_cast<int>(fraction_end - fraction);
  int power = exponent - fraction_digits;
  // Exact, and then rounded once, when the digits and the power of ten both
  // fit a double exactly (the common short number): the one product or
  // quotient of two exact operands is rounded as from_chars rounds.
  if ((whole_end - whole) + fraction_digits <= MANTISSA_DIGITS && mantissa <= EXACT_MANTISSA &&
      power >= -LARGEST_EXACT_POWER && power <= LARGEST_EXACT_POWER) {
    auto m = static_cast<Real>(mantissa);
    Real magnitude = power < 0 ? m / EXACT_POWERS[-power] : m * EXACT_POWERS[power];
    value = negative ? -magnitude : magnitude;
    return length;
  }
  // from_chars takes no plus sign.
  const char* start = negative ? whole - 1 : whole;
  Real parsed = 0;
  auto [parsed_end, error] = std::from_chars(start, stop, parsed);
  if (error != std::errc() || parsed_end != stop || !std::isfinite(parsed)) return 0;
  value = parsed;
  return length;
}

bool ParseCaseNumber(std::string_view text, Real& value) {
  Real parsed = 0;
  if (text.empty() || ScanCaseNumber(text, parsed) != text.size()) return false;
  value = parsed;
  return true;
}

std::string NumberText(Real value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

}  // namespace cases
