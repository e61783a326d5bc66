#pragma once

#include <string>
#include <string_view>

namespace common {

// Why `text` is not an integer as a data file needs one: "not an integer",
// or "outside -32768 to 32767" for digits beyond 16 bits. Empty when it is
// one.
std::string IntegerProblem(std::string_view text);

// Why `text` is not a real as a data file needs one: "not a real", or
// "beyond 1.7E38 in magnitude" for a well-formed real out of range. Empty
// when it is one.
std::string RealProblem(std::string_view text);

}  // namespace common
