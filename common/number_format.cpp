#include "common/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace common {

namespace {

// Right-justifies `text` in `width` columns; never cuts.
std::string PadLeft(const std::string& text, int width) {
  if (static_cast<int>(text.size()) >= width) return text;
  return std::string(width - text.size(), ' ') + text;
}

// Decimal form of |value| to 15 significant digits: digits d1..d15 and the
// exponent of d1 (value = d1.d2d3... x 10^exponent).
struct Decimal {
  int digits[15];
  int exponent;
};

Decimal ToDecimal(Real magnitude) {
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

std::string NonFinite(Real value, int width) {
  if (std::isnan(value)) return PadLeft("NaN", width);
  return PadLeft(value < 0 ? "-Inf" : "Inf", width);
}

}  // namespace

std::string FormatInteger(long value, int width) { return PadLeft(std::to_string(value), width); }

std::string FormatFixed(Real value, int width, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value, width);
  decimals = std::max(decimals, 0);
  bool negative = value < 0;
  // Digits of the integer and fraction parts, most significant first, with
  // one digit of room for a carry.
  std::string number;
  if (value == 0) {
    number = std::string(1, '0') + (decimals > 0 ? "." + std::string(decimals, '0') : "");
  } else {
    Decimal d = ToDecimal(std::fabs(value));
    // Place value of digit i is 10^(exponent - i). Keep digits down to 10^-decimals.
    int top = std::max(d.exponent, 0);  // highest place written
    std::string places;                 // places 10^top .. 10^-decimals
    for (int place = top; place >= -decimals; --place) {
      int i = d.exponent - place;
      places += (i >= 0 && i < 15) ? char('0' + d.digits[i]) : '0';
    }
    int next = d.exponent + decimals + 1;  // index of the first digit dropped
    bool round_up = next >= 0 && next < 15 && d.digits[next] >= 5;
    if (round_up) {
      int i = static_cast<int>(places.size()) - 1;
      while (i >= 0 && places[i] == '9') places[i--] = '0';
      if (i >= 0)
        ++places[i];
      else
        places.insert(places.begin(), '1');
    }
    std::size_t int_len = places.size() - decimals;
    number = places.substr(0, int_len);
    // Strip leading zeros of the integer part, keeping one.
    std::size_t nz = number.find_first_not_of('0');
    number = nz == std::string::npos ? "0" : number.substr(nz);
    if (decimals > 0) number += "." + places.substr(int_len);
  }
  if (negative) number = "-" + number;
  return PadLeft(number, width);
}

std::string FormatScientific(Real value, int width) {
  if (!std::isfinite(value)) return NonFinite(value, width);
  int significant = std::clamp(width - 6, 2, 11);
  std::string mantissa;
  int exponent = 0;
  if (value == 0) {
    mantissa = std::string(significant, '0');
  } else {
    Decimal d = ToDecimal(std::fabs(value));
    exponent = d.exponent;
    for (int i = 0; i < significant; ++i) mantissa += char('0' + d.digits[i]);
    if (significant < 15 && d.digits[significant] >= 5) {
      int i = significant - 1;
      while (i >= 0 && mantissa[i] == '9') mantissa[i--] = '0';
      if (i >= 0) {
        ++mantissa[i];
      } else {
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
  if (exp_digits.size() < 2) exp_digits = "0" + exp_digits;
  text += exp_digits;
  return PadLeft(text, width);
}

}  // namespace common
