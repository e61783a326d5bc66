// The number writer alone: any double (its 8 bytes from the input), a width
// of 0..40 and 0..20 decimals, and any long for the integer form. Each text
// must have the field's width (or the value's own, when wider), the rounding
// of the 15-significant-digit form half away from zero, the sign rule, and
// read back to the value within its last digit; the stream writers write
// the same texts.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "common/number_format.h"
#include "fuzz/harness.h"

namespace {

constexpr int MAX_WIDTH = 40;
constexpr int MAX_DECIMALS = 20;
constexpr int DIGITS = 15;

std::string Describe(double value, int width, int decimals, const std::string& text) {
  char buffer[120];
  std::snprintf(buffer, sizeof buffer, "value %.17g (%a) width %d decimals %d: \"", value, value,
                width, decimals);
  return buffer + text + "\"";
}

// The text without its blanks in front; false when the blanks are not all in
// front or the length is not max(width, own length).
bool Unpad(const std::string& text, int width, std::string& core) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  core = text.substr(first);
  if (core.find(' ') != std::string::npos) return false;
  std::size_t expected = std::max(static_cast<std::size_t>(std::max(width, 0)), core.size());
  return text.size() == expected && (first == 0 || text.size() == static_cast<std::size_t>(width));
}

// The 15 significant digits of |value| and the power of ten of the first.
struct Digits {
  std::string digits;
  int exponent = 0;
};

Digits SignificantDigits(double magnitude) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", DIGITS - 1, magnitude);
  Digits d;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p != '.') d.digits += *p;
  }
  d.exponent = std::atoi(p + 1);
  return d;
}

// Adds one to the last digit of a digit string; true when it carried out of
// the first (the string is then "1" followed by zeros, one longer).
bool Increment(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
  return true;
}

// Fixed point from the rule: the 15-digit form written out in full, then
// cut after `decimals` decimals, one added when the first digit cut is 5 or
// more.
std::string ExpectedFixed(double value, int decimals) {
  std::string places;  // integer digits then `decimals` decimals
  if (value != 0) {
    Digits d = SignificantDigits(std::fabs(value));
    // Digit k of d stands for 10^(exponent - k).
    int top = std::max(d.exponent, 0);
    bool up = false;
    for (int place = top; place >= -decimals - 1; --place) {
      int k = d.exponent - place;
      char digit = k >= 0 && k < DIGITS ? d.digits[static_cast<std::size_t>(k)] : '0';
      if (place == -decimals - 1) {
        up = digit >= '5';
      } else {
        places += digit;
      }
    }
    if (up) Increment(places);
  } else {
    places = std::string(static_cast<std::size_t>(decimals) + 1, '0');
  }
  std::size_t integer_length = places.size() - static_cast<std::size_t>(decimals);
  std::string integer = places.substr(0, integer_length);
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
  // Built by appending: g++ 12 warns falsely (-Wrestrict) on "text" + string.
  std::string text = value < 0 ? "-" : "";
  text += integer;
  if (decimals > 0) text.append(".").append(places, integer_length);
  return text;
}

// Scientific from the rule: clamp(width - 6, 2, 11) significant digits of
// the 15-digit form, rounded half away from zero.
std::string ExpectedScientific(double value, int width) {
  int significant = std::clamp(width - 6, 2, 11);
  std::string mantissa(static_cast<std::size_t>(significant), '0');
  int exponent = 0;
  if (value != 0) {
    Digits d = SignificantDigits(std::fabs(value));
    mantissa = d.digits.substr(0, static_cast<std::size_t>(significant));
    exponent = d.exponent;
    if (d.digits[static_cast<std::size_t>(significant)] >= '5' && Increment(mantissa)) {
      mantissa.pop_back();
      ++exponent;
    }
  }
  char exponent_text[16];
  std::snprintf(exponent_text, sizeof exponent_text, "%c%02d", exponent < 0 ? '-' : '+',
                std::abs(exponent));
  return std::string(value < 0 ? "-" : "") + mantissa[0] + "." + mantissa.substr(1) + "E" +
         exponent_text;
}

// Reads back within `last_digit` (a unit or half of one) of the value, plus
// what taking it to 15 digits first may move it.
void CheckReadsBack(double value, const std::string& core, double last_digit,
                    const std::string& about) {
  double back = std::strtod(core.c_str(), nullptr);
  double kept = std::fabs(value) * 1e-14;
  // A few units in the last place of the value for the decimal text's own
  // conversion back.
  double ulp = std::nextafter(std::fabs(value), INFINITY) - std::fabs(value);
  // The 15-digit step and the rounding at the last digit both move it.
  double tolerance = (last_digit + kept) * (1 + 1e-9) + 4 * ulp;
  if (!(std::fabs(back - value) <= tolerance) && !std::isinf(back)) {
    fuzz::Fail("the text does not read back to the value within its last digit", about);
  }
}

void CheckNonFinite(double value, int width, const std::string& text, const std::string& about) {
  std::string core;
  std::string expected = std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
  if (!Unpad(text, width, core) || core != expected) {
    fuzz::Fail("a value that is not finite is not written as " + expected, about);
  }
}

// The stream writer writes what the string writer returns.
template <typename Write>
void CheckStreamForm(const std::string& text, Write write, const std::string& about) {
  std::ostringstream out;
  write(out);
  if (out.str() != text) fuzz::Fail("the stream form is \"" + out.str() + "\"", about);
}

void CheckFixed(double value, int width, int decimals) {
  std::string text = common::FormatFixed(value, width, decimals);
  std::string about = Describe(value, width, decimals, text);
  CheckStreamForm(
      text, [&](std::ostream& out) { out << common::Fixed(value, width, decimals); }, about);
  if (!std::isfinite(value)) return CheckNonFinite(value, width, text, about);
  std::string core;
  if (!Unpad(text, width, core)) fuzz::Fail("the fixed form is not right-justified", about);
  if (core != ExpectedFixed(value, decimals)) {
    fuzz::Fail("the fixed form is not " + ExpectedFixed(value, decimals), about);
  }
  if ((core[0] == '-') != (value < 0)) fuzz::Fail("the sign does not follow the value", about);
  CheckReadsBack(value, core, std::pow(10.0, -decimals), about);
}

void CheckScientific(double value, int width) {
  std::string text = common::FormatScientific(value, width);
  std::string about = Describe(value, width, 0, text);
  CheckStreamForm(
      text, [&](std::ostream& out) { out << common::Scientific(value, width); }, about);
  if (!std::isfinite(value)) return CheckNonFinite(value, width, text, about);
  std::string expected = ExpectedScientific(value, width);
  // The form begins with a blank when the value is not negative.
  std::string padded = value < 0 ? expected : " " + expected;
  std::string full =
      std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(padded.size()))),
                  ' ') +
      padded;
  if (text != full) fuzz::Fail("the scientific form is not \"" + full + "\"", about);
  int significant = std::clamp(width - 6, 2, 11);
  // The exponent as written (log10 of a subnormal value is not exact).
  int exponent = std::atoi(expected.c_str() + expected.find('E') + 1);
  CheckReadsBack(value, expected, 0.5 * std::pow(10.0, exponent - significant + 1) * 1.0000001,
                 about);
}

void CheckInteger(long value, int width) {
  std::string text = common::FormatInteger(value, width);
  std::string about = Describe(static_cast<double>(value), width, 0, text);
  CheckStreamForm(
      text, [&](std::ostream& out) { out << common::Integer(value, width); }, about);
  std::string core;
  if (!Unpad(text, width, core)) fuzz::Fail("the integer form is not right-justified", about);
  char* end = nullptr;
  long back = std::strtol(core.c_str(), &end, 10);
  if (*end != '\0' || back != value) fuzz::Fail("the integer form does not read back", about);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Bytes 0-7 the double, 8 the width, 9 the decimals, 10-17 the long.
  std::uint8_t bytes[18] = {};
  std::memcpy(bytes, data, std::min(size, sizeof bytes));
  double value;
  std::memcpy(&value, bytes, sizeof value);
  int width = bytes[8] % (MAX_WIDTH + 1);
  int decimals = bytes[9] % (MAX_DECIMALS + 1);
  long integer;
  std::memcpy(&integer, bytes + 10, sizeof integer);
  CheckFixed(value, width, decimals);
  CheckScientific(value, width);
  CheckInteger(integer, width);
  return 0;
}
