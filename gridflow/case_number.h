#pragma once

#include <string>
#include <string_view>

#include "common/real.h"

namespace gridflow {

using common::Real;

// True when `text` is, in full, a decimal number as case files write it: an
// optional sign, digits with an optional point (a digit on at least one side
// of it: "5", "0.5", ".5", "5."), optionally E or e and a signed or unsigned
// integer exponent. Sets `value` only then; a value beyond the range of Real
// is not a number.
bool ParseCaseNumber(std::string_view text, Real& value);

// `value` as the shortest decimal text of at most 15 significant digits that
// the network data file and its readers take as a real: "0.217", "100",
// "-0.4", "1e-05". `value` must be finite.
std::string DataFileReal(Real value);

}  // namespace gridflow
