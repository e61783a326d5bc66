#pragma once

#include <optional>

#include "opsched/commitment_run.h"
#include "opsched/unit_data.h"

namespace opsched {

// Fills run.period[p].pcost[1 .. state_count] with the cost in R of carrying
// the period's load data.load[p] for `period_hours` with exactly each
// state's units, shared by merit-order loading on incremental heat rate,
// and run.period[p].feasible[1 .. state_count] with whether the state can
// carry it: one whose total minimum is not below the load, or whose total
// maximum is not above it, cannot (its pcost is then HUGE_COST). p is
// 1 .. period_count.
void StateCosts(const UnitData& data, CommitmentRun& run, int p);

// The units 1 .. unit_count in the order merit-order loading raises them:
// ascending incremental heat rate, equal rates in ascending unit number
// (fuel cost plays no part). A state's units are raised in this order with
// the others passed over. Positions 1 .. unit_count of the result are set.
UnitInts MeritOrder(const UnitData& data);

// The output of each unit of the set `units` (MW, at their positions; the
// other positions 0) when it carries `load` MW by merit-order loading in the
// order `merit` (a MeritOrder): every unit from its minimum, then raised to
// its maximum one after another until the rest of the load fits into the
// next unit's range. Nothing when the set cannot carry the load: its total
// minimum is not below it, or its total maximum not above it.
std::optional<UnitReals> MeritOrderLoading(const UnitData& data, const UnitInts& merit,
                                           UnitSet units, Real load);

}  // namespace opsched
