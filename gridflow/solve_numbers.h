#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "common/real.h"

namespace gridflow {

using common::Real;

// The most characters WriteNumber writes: the longest shortest form of a
// double ("-2.2250738585072014e-308"), with room to spare for null_text.
constexpr std::size_t NUMBER_ROOM = 32;

// Writes `value` at `at`, which has NUMBER_ROOM characters of room, in the
// shortest decimal form that reads back to the same double (std::to_chars),
// or `null_text` (at most NUMBER_ROOM characters) when it is not finite or
// absent: the numbers of --results and --csv, so that a reader gets the
// solver's own values. Returns the end of what it wrote.
char* WriteNumber(char* at, std::optional<Real> value, const char* null_text = "null");

// Appends `value` to `out` as WriteNumber writes it.
void AppendNumber(std::string& out, std::optional<Real> value, const char* null_text = "null");

}  // namespace gridflow
