/*
 * Turns a Real into right-aligned text, in fixed or scientific notation. Both formatters hand
 * non-finite values to NonFinite, take the digits and decimal exponent of the magnitude from
 * ToDecimal, and round once more on those digits as characters. The sign is added apart from the
 * digits, so rounding sees magnitudes only. PadLeft comes last and only widens: a result longer
 * than the field is returned whole.
 */
#pragma once

// The number writer as it was before it moved to std::to_chars: decimal digits
// from snprintf("%.14e"), then rounding half away from zero at the requested
// digit. Kept only as the yardstick of the number-format proof; the programs
// never link it. (Its string joins are written as appends, which say the same
// and keep g++ -O3 from a false -Wrestrict warning.)

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/real.h"

namespace common::reference {

namespace detail {

inline std::string PadLeft(const std::string& text, int width) {
  if (static_cast<int>(text.size()) >= width) return text;
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

struct Decimal {
  int digits[15];
  int exponent;
};

// The magnitude must be finite, because the scan stops only at the 'e', which "inf" and "nan"
// lack. 1234.5 prints as 1.23450000000000e+03 and gives digits 1, 2, 3, 4, 5, 0... with exponent
// 3.
inline Decimal ToDecimal(Real magnitude) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
  Decimal d{};
  int k = 0;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') d.digits[k++] = *p - '0';
  }
  d.exponent = std::atoi(p + 1);
  return d;
}

inline std::string NonFinite(Real value, int width) {
  if (std::isnan(value)) return PadLeft("NaN", width);
  return PadLeft(value < 0 ? "-Inf" : "Inf", width);
}

}  // namespace detail

// FormatFixed as it was.
inline std::string FormatFixed(Real value, int width, int decimals) {
  using namespace detail;
  if (!std::isfinite(value)) return NonFinite(value, width);
  decimals = std::max(decimals, 0);
  bool negative = value < 0;
  std::string number;
  if (value == 0) {
    number = "0";
    if (decimals > 0) number.append(".").append(static_cast<std::size_t>(decimals), '0');
  } else {
    Decimal d = ToDecimal(std::fabs(value));
    // Starting at the units place or higher gives numbers below 1 an integer digit too.
    int top = std::max(d.exponent, 0);
    std::string places;
    for (int place = top; place >= -decimals; --place) {
      int i = d.exponent - place;
      places += (i >= 0 && i < 15) ? static_cast<char>('0' + d.digits[i]) : '0';
    }
    // Index of the first dropped digit. A negative index means the value is under a tenth of the
    // last place kept, so it cannot round up. For 0.05 with one decimal the exponent is -2, places
    // is "00" and next is 0; the digit 5 rounds it to "01", which becomes 0.1.
    int next = d.exponent + decimals + 1;
    bool round_up = next >= 0 && next < 15 && d.digits[next] >= 5;
    if (round_up) {
      int i = static_cast<int>(places.size()) - 1;
      while (i >= 0 && places[static_cast<std::size_t>(i)] == '9')
        places[static_cast<std::size_t>(i--)] = '0';
      if (i >= 0)
        ++places[static_cast<std::size_t>(i)];
      else
        places.insert(places.begin(), '1');
    }
    // Measured after the carry, which may have added a digit: 9.96 with one decimal goes from "99"
    // to "100", so two integer digits remain and the result is 10.0.
    std::size_t int_len = places.size() - static_cast<std::size_t>(decimals);
    number = places.substr(0, int_len);
    std::size_t nz = number.find_first_not_of('0');
    number = nz == std::string::npos ? "0" : number.substr(nz);
    if (decimals > 0) number.append(".").append(places, int_len);
  }
  // The sign follows the value before rounding, so -0.0049 with two decimals gives -0.00.
  if (negative) number.insert(0, 1, '-');
  return PadLeft(number, width);
}

// FormatScientific as it was.
inline std::string FormatScientific(Real value, int width) {
  using namespace detail;
  if (!std::isfinite(value)) return NonFinite(value, width);
  // Six columns go to the sign, point, E, exponent sign and two exponent digits. Width 12 leaves 6
  // digits, as in " 1.50000E+00"; a three-digit exponent takes one column more.
  int significant = std::clamp(width - 6, 2, 11);
  std::string mantissa;
  int exponent = 0;
  if (value == 0) {
    mantissa = std::string(static_cast<std::size_t>(significant), '0');
  } else {
    Decimal d = ToDecimal(std::fabs(value));
    exponent = d.exponent;
    for (int i = 0; i < significant; ++i) mantissa += static_cast<char>('0' + d.digits[i]);
    if (significant < 15 && d.digits[significant] >= 5) {
      int i = significant - 1;
      while (i >= 0 && mantissa[static_cast<std::size_t>(i)] == '9')
        mantissa[static_cast<std::size_t>(i--)] = '0';
      if (i >= 0) {
        ++mantissa[static_cast<std::size_t>(i)];
      } else {
        // All digits were 9: 9.96 at two digits goes from "99" to "00", then "100", then "10" with
        // the exponent raised, giving 1.0E+01.
        mantissa.insert(mantissa.begin(), '1');
        mantissa.pop_back();
        ++exponent;
      }
    }
  }
  std::string text(1, value < 0 ? '-' : ' ');
  text += mantissa[0];
  text += '.';
  text += mantissa.substr(1);
  text += 'E';
  text += exponent < 0 ? '-' : '+';
  std::string exp_digits = std::to_string(std::abs(exponent));
  if (exp_digits.size() < 2) exp_digits.insert(0, 1, '0');
  text += exp_digits;
  return PadLeft(text, width);
}

}  // namespace common::reference
