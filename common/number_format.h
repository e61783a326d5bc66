#pragma once

#include <iosfwd>
#include <string>

#include "common/real.h"

namespace common {

// Integer right-justified in `width` columns (width 0: no blanks).
std::string FormatInteger(long value, int width);

// Fixed point with `decimals` decimals (no point when 0), right-justified in
// `width` columns. The value is taken to 15 significant digits and rounded
// half away from zero; "-" only when the value is negative before rounding.
// A value wider than its field is written in full; Inf, -Inf and NaN are
// written as such.
std::string FormatFixed(Real value, int width, int decimals);

// Scientific form: blank or "-", one digit, point, further digits, "E", the
// exponent's sign and two (or three) digits, with clamp(width - 6, 2, 11)
// significant digits, right-justified in `width` columns.
std::string FormatScientific(Real value, int width);

// The same texts written straight into `out`, allocating nothing (for the
// reports that solution loops write).
void WriteInteger(std::ostream& out, long value, int width);
void WriteFixed(std::ostream& out, Real value, int width, int decimals);
void WriteScientific(std::ostream& out, Real value, int width);

}  // namespace common
