#pragma once

#include <string>

#include "common/real.h"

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

// Right-justifies `text` in `width` columns; never cuts.
std::string PadLeft(const std::string& text, int width);

// Keeps the first `max_length` characters, as a short string does.
std::string Truncate(std::string_view text, std::size_t max_length);
