#pragma once

// The number-format proof: a spread of doubles over the whole range, each
// written in many fixed and scientific forms by the number writer (as a
// string and into a stream) and by the reference formatter, which must give
// the same text. Header-only, for the proof tool and its reduced unit test.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/number_format.h"
#include "common/proof/number_format_reference.h"

namespace common::proof {

// splitmix64: a well-mixed 64-bit value for each index, so that any range of
// indices can be generated on its own (one range per thread).
inline std::uint64_t Mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

inline Real FromBits(std::uint64_t bits) {
  Real value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Moves `value` by `steps` units in the last place (toward +inf when positive).
inline Real Ulps(Real value, int steps) {
  const Real toward =
      steps > 0 ? std::numeric_limits<Real>::infinity() : -std::numeric_limits<Real>::infinity();
  for (int i = 0; i < std::abs(steps); ++i) value = std::nextafter(value, toward);
  return value;
}

// The values every run starts with: zeros, the smallest subnormal, the
// smallest normal, the largest finite values, the non-finite values, and
// every power of ten of the range, each with its neighbours 1 and 2 units in
// the last place away, both signs.
inline std::vector<Real> SpecialValues() {
  using limits = std::numeric_limits<Real>;
  std::vector<Real> base = {0.0,           limits::denorm_min(), limits::min(),
                            limits::max(), limits::infinity(),   limits::quiet_NaN()};
  for (int k = 1; k <= 64; ++k) {
    base.push_back(Ulps(limits::max(), -k));
    base.push_back(Ulps(limits::min(), -k));  // the largest subnormals
    base.push_back(limits::denorm_min() * k);
  }
  for (int k = -324; k <= 308; ++k) {
    char text[16];
    std::snprintf(text, sizeof text, "1e%d", k);
    base.push_back(std::strtod(text, nullptr));
  }
  std::vector<Real> values;
  for (Real v : base) {
    for (int steps = -2; steps <= 2; ++steps) {
      Real w = std::isfinite(v) && v != 0 ? Ulps(v, steps) : v;
      values.push_back(w);
      values.push_back(-w);
    }
  }
  return values;
}

// A value next to a rounding boundary: `kept` random significant digits
// followed by a tail that is half a unit of the last of them, or just below
// or above it, at decimal exponent `exponent` (value 0.d1d2... x 10^exponent),
// then moved up to 3 units in the last place.
inline Real NearBoundary(std::uint64_t r, int kept, int exponent) {
  static const char* const TAILS[] = {"5",      "49",         "4999999", "49999999999999",
                                      "500001", "5000000001", "51",      "50000000000001"};
  char text[64];
  int n = 0;
  text[n++] = '0';
  text[n++] = '.';
  for (int i = 0; i < kept; ++i) {
    r = Mix(r);
    text[n++] = static_cast<char>('0' + (i == 0 ? 1 + r % 9 : r % 10));
  }
  r = Mix(r);
  const char* tail = TAILS[r % 8];
  for (const char* t = tail; *t != '\0'; ++t) text[n++] = *t;
  std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), "e%d", exponent);
  Real value = std::strtod(text, nullptr);
  r = Mix(r);
  value = Ulps(value, static_cast<int>(r % 7) - 3);
  return (r >> 8) % 2 ? -value : value;
}

// The index-th value of the spread after the special values.
inline Real SpreadValue(std::uint64_t index) {
  std::uint64_t r = Mix(index);
  std::uint64_t s = Mix(r);
  switch (r % 8) {
    case 0:
    case 1:  // any bit pattern: every exponent, subnormals, Inf and NaN included
      return FromBits(s);
    case 2:  // a subnormal
      return FromBits(s & 0x800fffffffffffffULL);
    case 3: {  // a boundary at the last of 0..10 decimals
      int kept = 1 + static_cast<int>(s % 15);
      int decimals = static_cast<int>((s >> 8) % 11);
      return NearBoundary(s, kept, kept - decimals);
    }
    case 4: {  // a boundary at the last of 2..11 significant digits
      int kept = 2 + static_cast<int>(s % 10);
      return NearBoundary(s, kept, static_cast<int>((s >> 8) % 630) - 320);
    }
    case 5:  // a boundary at the 15th significant digit, where the digits are taken
      return NearBoundary(s, 15, static_cast<int>((s >> 8) % 630) - 320);
    case 6: {                               // an exact binary fraction: ties that are exactly half
      Real m = static_cast<Real>(s >> 11);  // up to 2^53
      return std::ldexp(m, static_cast<int>((s >> 4) % 80) - 70);
    }
    default: {  // a short decimal, as in the reports
      Real n = static_cast<Real>((s >> 20) % 1000000000);
      Real v = n / std::pow(10.0, static_cast<double>(s % 13));
      return (s >> 8) % 2 ? -v : v;
    }
  }
}

// A stream that writes into a fixed array, so that the stream form is
// checked without allocating.
class ArrayStream : private std::streambuf, public std::ostream {
 public:
  ArrayStream() : std::ostream(this) { Clear(); }
  void Clear() {
    clear();
    setp(buffer_, buffer_ + sizeof buffer_);
  }
  std::string_view Text() const { return {pbase(), static_cast<std::size_t>(pptr() - pbase())}; }

 private:
  char buffer_[4096];
};

// What a comparison found.
struct Tally {
  std::uint64_t values = 0;
  std::uint64_t texts = 0;  // texts compared
  std::uint64_t mismatches = 0;
  std::string first_mismatch;  // the first one, described
};

// Writes `value` in each fixed and scientific form of the proof and counts
// every text that differs from the reference.
inline void CompareValue(Real value, std::uint64_t index, ArrayStream& stream, Tally& tally) {
  auto check = [&](const std::string& expected, const std::string& text, auto write,
                   const char* form, int width, int decimals) {
    stream.Clear();
    write();
    ++tally.texts;
    if (text == expected && stream.Text() == expected) return;
    if (tally.mismatches++ == 0) {
      char describe[200];
      std::snprintf(describe, sizeof describe, "%.17g %s(%d, %d): expected \"", value, form, width,
                    decimals);
      tally.first_mismatch = describe + expected + "\", string \"" + text + "\", stream \"" +
                             std::string(stream.Text()) + "\"";
    }
  };
  auto fixed = [&](int width, int decimals) {
    check(
        reference::FormatFixed(value, width, decimals), FormatFixed(value, width, decimals),
        [&] { stream << Fixed(value, width, decimals); }, "fixed", width, decimals);
  };
  auto scientific = [&](int width) {
    check(
        reference::FormatScientific(value, width), FormatScientific(value, width),
        [&] { stream << Scientific(value, width); }, "scientific", width, 0);
  };
  // The widths and decimals the programs use, every decimals count 0..10 and
  // every significant-digit count 2..11, and a spread of others.
  static const int FIXED_WIDTHS[] = {7, 5, 9, 10, 6, 11, 8, 0, 3, 4, 9};
  for (int decimals = 0; decimals <= 10; ++decimals) fixed(FIXED_WIDTHS[decimals], decimals);
  for (int decimals : {12, 15, 20}) fixed(11, decimals);
  std::uint64_t r = Mix(index ^ 0x5bd1e995ULL);
  fixed(static_cast<int>(r % 26) - 1, static_cast<int>((r >> 8) % 41) - 1);
  if (index % 64 == 0) fixed(20, 330);  // every digit of a subnormal, and more
  for (int width = 7; width <= 17; ++width) scientific(width);
  scientific(20);
  scientific(static_cast<int>((r >> 16) % 33) - 2);
  ++tally.values;
}

// Compares the special values and then spread values up to `count` values
// in all, on `threads` threads.
inline Tally CompareSpread(std::uint64_t count, unsigned threads) {
  const std::vector<Real> special = SpecialValues();
  threads = std::max(1u, threads);
  std::vector<Tally> tallies(threads);
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      ArrayStream stream;
      for (std::uint64_t i = t; i < count; i += threads) {
        Real value = i < special.size() ? special[i] : SpreadValue(i);
        CompareValue(value, i, stream, tallies[t]);
      }
    });
  }
  Tally total;
  for (unsigned t = 0; t < threads; ++t) {
    workers[t].join();
    total.values += tallies[t].values;
    total.texts += tallies[t].texts;
    if (total.mismatches == 0) total.first_mismatch = tallies[t].first_mismatch;
    total.mismatches += tallies[t].mismatches;
  }
  return total;
}

}  // namespace common::proof
