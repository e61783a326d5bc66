#include "common/number_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string_view>

#include "common/report_line.h"

namespace common {

namespace {

// Every value is first taken to this many significant digits.
constexpr int SIGNIFICANT_DIGITS = 15;

// The Emit functions write a number's text through Put and Repeat: into a
// string for the Format forms, into a ReportLine for the Write forms.
class TextOut {
 public:
  explicit TextOut(std::string& text) : text_(text) {}
  void Put(char c) { text_.push_back(c); }
  void Put(std::string_view text) { text_.append(text); }
  void Repeat(char c, int count) {
    if (count > 0) text_.append(static_cast<std::size_t>(count), c);
  }

 private:
  std::string& text_;
};

// Decimal form of a finite, nonzero |value| to 15 significant digits: the
// digits as one integer, 10^14 <= digits < 10^15, and the exponent of the
// first (value = digits x 10^(exponent - 14)), correctly rounded as printf's
// "%.14e".
struct Decimal {
  std::uint64_t digits;
  int exponent;
};

// The place range of the exact path below: 10^(14 - E) times a 53-bit
// mantissa must fit in 128 bits, and the value must have a fraction bit.
constexpr int FAST_LOWEST_PLACE = -8;
constexpr int FAST_HIGHEST_PLACE = 14;

// An IEEE 754 double: 52 stored mantissa bits below an 11-bit exponent
// biased by 1023, so a normal value is (2^52 + stored) x 2^(biased - 1075).
constexpr int MANTISSA_BITS = 52;
constexpr int EXPONENT_BIAS = 1023;
constexpr int MANTISSA_SCALE = EXPONENT_BIAS + MANTISSA_BITS;  // 1075

// log10(2) as 78913 / 2^18 (0.3010292...): (k x 78913) >> 18 is
// floor(k log10(2)) for every |k| up to 1650, the fixed-point estimate that
// exact shortest-digit writers use; here k stays within -27 .. 49.
constexpr std::int64_t LOG10_2_NUMERATOR = 78913;
constexpr int LOG10_2_SHIFT = 18;

// Unsigned 128-bit arithmetic, a compiler extension of gcc and clang.
__extension__ typedef unsigned __int128 Wide;

// 10^k for k = 0 .. 22, each exact in 128 bits, as a table: every number
// written takes several of them.
constexpr auto POWERS_OF_TEN = [] {
  std::array<Wide, SIGNIFICANT_DIGITS - FAST_LOWEST_PLACE> powers{};
  Wide p = 1;
  for (Wide& power : powers) {
    power = p;
    p *= 10;
  }
  return powers;
}();
constexpr Wide PowerOfTen(int k) { return POWERS_OF_TEN[static_cast<std::size_t>(k)]; }
constexpr std::uint64_t SmallPowerOfTen(int k) { return static_cast<std::uint64_t>(PowerOfTen(k)); }

// For 1E-8 <= magnitude < 1E15: the 15 significant digits of the exact
// binary value, rounded to nearest with ties to even, as the general path
// gives them; the value is m 2^q exactly, so m 10^(14 - E) 2^q is an
// integer part and a remainder in 128-bit arithmetic. False outside that
// range (the general path then applies).
bool ExactDecimal(Real magnitude, Decimal& d) {
  if (!(magnitude >= 1e-8 && magnitude < 1e15)) return false;
  // A normal double, positive: the leading 1 of the mantissa is implied.
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const auto biased = static_cast<int>(bits >> MANTISSA_BITS);
  const std::uint64_t implied = std::uint64_t{1} << MANTISSA_BITS;
  const std::uint64_t mantissa = (bits & (implied - 1)) | implied;
  const int shift = MANTISSA_SCALE - biased;  // magnitude = mantissa / 2^shift, shift > 0
  // An estimate of the place of the first digit, floor(log10(2^k)) for the
  // power of two 2^k at or below the value, corrected below.
  int place = static_cast<int>(((biased - EXPONENT_BIAS) * LOG10_2_NUMERATOR) >> LOG10_2_SHIFT);
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (place < FAST_LOWEST_PLACE || place > FAST_HIGHEST_PLACE) return false;
    const Wide scaled = mantissa * PowerOfTen(SIGNIFICANT_DIGITS - 1 - place);
    Wide whole = scaled >> shift;
    const Wide rest = scaled - (whole << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
    if (whole >= PowerOfTen(SIGNIFICANT_DIGITS)) {
      ++place;  // the estimate was low, or the rounding carried
    } else if (whole < PowerOfTen(SIGNIFICANT_DIGITS - 1)) {
      --place;
    } else {
      d = {static_cast<std::uint64_t>(whole), place};
      return true;
    }
  }
  return false;
}

Decimal ToDecimal(Real magnitude) {
  Decimal d{};
  if (ExactDecimal(magnitude, d)) return d;
  // "d.ddddddddddddddde+XX": one digit, point, 14 digits, 'e', sign, 2 or 3 digits.
  char buffer[32];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                  std::chars_format::scientific, SIGNIFICANT_DIGITS - 1)
                        .ptr;
  d.digits = static_cast<std::uint64_t>(buffer[0] - '0');
  for (int i = 1; i < SIGNIFICANT_DIGITS; ++i) {
    d.digits = d.digits * 10 + static_cast<std::uint64_t>(buffer[i + 1] - '0');
  }
  const char* p = buffer + SIGNIFICANT_DIGITS + 2;  // the exponent's sign
  bool negative = *p == '-';
  int exponent = 0;
  for (++p; p < end; ++p) exponent = exponent * 10 + (*p - '0');
  d.exponent = negative ? -exponent : exponent;
  return d;
}

// The first `count` (0..15) of the 15 digits, rounded half away from zero
// on the first digit left out. The result may be 10^count: the rounding
// carried out of the first digit.
std::uint64_t KeptDigits(std::uint64_t digits, int count) {
  if (count >= SIGNIFICANT_DIGITS) return digits;
  const std::uint64_t dropped_place = SmallPowerOfTen(SIGNIFICANT_DIGITS - 1 - count);
  const std::uint64_t kept = digits / dropped_place / 10;
  return digits / dropped_place % 10 >= 5 ? kept + 1 : kept;
}

// The decimal digits of `n` (none for 0) into `text`; returns their count.
int DigitText(std::uint64_t n, char* text) {
  if (n == 0) return 0;
  return static_cast<int>(std::to_chars(text, text + 20, n).ptr - text);
}

template <class Out>
void EmitNonFinite(Out& out, Real value, int width) {
  std::string_view name = std::isnan(value) ? "NaN" : value < 0 ? "-Inf" : "Inf";
  out.Repeat(' ', width - static_cast<int>(name.size()));
  out.Put(name);
}

template <class Out>
void EmitInteger(Out& out, long value, int width) {
  char buffer[24] = {};
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  out.Repeat(' ', width - static_cast<int>(end - buffer));
  // Digit by digit: a copy call would cost more than the few digits.
  for (const char* digit = buffer; digit != end; ++digit) out.Put(*digit);
}

template <class Out>
void EmitFixed(Out& out, Real value, int width, int decimals) {
  if (!std::isfinite(value)) return EmitNonFinite(out, value, width);
  decimals = std::max(decimals, 0);
  // The digits kept down to the place 10^-decimals, rounded, whose first
  // stands at the place 10^lead; every other place is 0.
  char kept[24] = {};
  int count = 0;
  int lead = -1;
  if (value != 0) {
    Decimal d = ToDecimal(std::fabs(value));
    // How many of the 15 digits lie at 10^-decimals or above; none is kept
    // when even the first digit dropped lies below.
    int reach = d.exponent + decimals + 1;
    lead = d.exponent;
    if (reach >= 0) {
      count = DigitText(KeptDigits(d.digits, std::min(reach, SIGNIFICANT_DIGITS)), kept);
      if (count > reach) ++lead;  // the rounding carried: a digit in front
    }
  }
  bool negative = value < 0;
  int top = std::max(lead, 0);
  int length = (negative ? 1 : 0) + top + 1 + (decimals > 0 ? decimals + 1 : 0);
  out.Repeat(' ', width - length);
  if (negative) out.Put('-');
  for (int place = top; place >= -decimals; --place) {
    if (place == -1) out.Put('.');
    int i = lead - place;
    out.Put(i >= 0 && i < count ? kept[i] : '0');
  }
}

template <class Out>
void EmitScientific(Out& out, Real value, int width) {
  if (!std::isfinite(value)) return EmitNonFinite(out, value, width);
  const int significant = std::clamp(width - 6, 2, 11);
  char mantissa[24] = {};
  int exponent = 0;
  if (value != 0) {
    Decimal d = ToDecimal(std::fabs(value));
    std::uint64_t digits = KeptDigits(d.digits, significant);
    exponent = d.exponent;
    if (digits == SmallPowerOfTen(significant)) {
      digits /= 10;  // the rounding carried: 1.000... one place higher
      ++exponent;
    }
    DigitText(digits, mantissa);
  } else {
    std::fill(mantissa, mantissa + significant, '0');
  }
  int magnitude = std::abs(exponent);
  int exponent_digits = magnitude >= 100 ? 3 : 2;
  out.Repeat(' ', width - (significant + 4 + exponent_digits));
  out.Put(value < 0 ? '-' : ' ');
  out.Put(mantissa[0]);
  out.Put('.');
  for (int i = 1; i < significant; ++i) out.Put(mantissa[i]);
  out.Put('E');
  out.Put(exponent < 0 ? '-' : '+');
  if (exponent_digits == 3) out.Put(static_cast<char>('0' + magnitude / 100));
  out.Put(static_cast<char>('0' + magnitude / 10 % 10));
  out.Put(static_cast<char>('0' + magnitude % 10));
}

}  // namespace

std::string FormatInteger(long value, int width) {
  std::string text;
  TextOut out(text);
  EmitInteger(out, value, width);
  return text;
}

std::string FormatFixed(Real value, int width, int decimals) {
  std::string text;
  TextOut out(text);
  EmitFixed(out, value, width, decimals);
  return text;
}

std::string FormatScientific(Real value, int width) {
  std::string text;
  TextOut out(text);
  EmitScientific(out, value, width);
  return text;
}

void WriteInteger(ReportLine& line, long value, int width) { EmitInteger(line, value, width); }

void WriteFixed(ReportLine& line, Real value, int width, int decimals) {
  EmitFixed(line, value, width, decimals);
}

void WriteScientific(ReportLine& line, Real value, int width) {
  EmitScientific(line, value, width);
}

}  // namespace common
