#pragma once

#include <string_view>

#include "common/real.h"

namespace common {

// Largest magnitude a data file may hold.
inline constexpr Real MAX_REAL_MAGNITUDE = 1.7e38;

// True when `text` is, in full, an integer: an optional sign and decimal
// digits, within -32768..32767. Sets `value` only then.
bool ParseInteger(std::string_view text, int& value);

// True when `text` is, in full, a real: an optional sign, at least one digit,
// optionally a point followed by at least one digit, optionally E or e with an
// optionally signed integer exponent, of magnitude at most 1.7E38.
// Sets `value` only then.
bool ParseReal(std::string_view text, Real& value);

}  // namespace common
