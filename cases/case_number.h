#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/real.h"

namespace cases {

using common::Real;

// True when `text` is, in full, a decimal number as case files write it: an
// optional sign, digits with an optional point (a digit on at least one side
// of it: "5", "0.5", ".5", "5."), optionally E or e and a signed or unsigned
// integer exponent. Sets `value` only then; a value beyond the range of Real
// is not a number.
bool ParseCaseNumber(std::string_view text, Real& value);

// The length of the number that `text` begins with, in the form that
// ParseCaseNumber takes, with `value` set; 0 where it begins with none or
// with one beyond the range of Real. The number may be followed by
// anything: "1.5;" gives 3, "5.0.1" gives 3 (a caller that wants the whole
// text takes ParseCaseNumber).
std::size_t ScanCaseNumber(std::string_view text, Real& value);

// `value` as the shortest decimal text of at most 15 significant digits, the
// form in which the findings show a case's numbers and the converted files
// write theirs: "0.217", "100", "-0.4", "1e-05". `value` must be finite.
std::string NumberText(Real value);

}  // namespace cases
