#pragma once

#include <span>

#include "opsched/unit_data.h"

namespace opsched {

// Orders a[1 .. n] (n at most MAX_STATES, a holding index 0 unused): returns
// the indices in positions 1 .. n, in ascending order of value, equal values
// with the higher index first. The values must not be NaN.
StateInts SortAscending(std::span<const Real> a, int n);

}  // namespace opsched
