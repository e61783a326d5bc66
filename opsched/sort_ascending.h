#pragma once

#include <span>

#include "opsched/opsched_state.h"

namespace opsched {

// Orders a[1 .. n] (n at most MAX_STATES, a holding index 0 unused) into
// `st.sort_order`[1 .. n]: the indices in ascending order of value, equal
// values with the higher index first.
void SortAscending(OpschedState& st, std::span<const Real> a, int n);

}  // namespace opsched
