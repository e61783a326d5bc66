#pragma once

#include <optional>
#include <string>

#include "common/real.h"

namespace gridflow {

using common::Real;

// Appends `value` in the shortest decimal form that reads back to the same
// double (std::to_chars), or `null` when it is not finite or absent: the
// numbers of --results and --csv, so that a reader gets the solver's own
// values.
void AppendNumber(std::string& out, std::optional<Real> value, const char* null_text = "null");

}  // namespace gridflow
