#include "linopt/import_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <vector>

#include "linopt/dual_simplex.h"
#include "linopt/lp_run.h"
#include "linopt/simplex_run.h"

namespace linopt {

namespace {

constexpr Real INF = std::numeric_limits<Real>::infinity();

// One side (lower or upper) of a column that has no bound of its own.
struct Side {
  int column = 0;
  bool upper = false;
  Real implied =
      INF;  // the bound the rows imply; +-infinity for none, or when it crosses the other
  Real magnitude = 0;  // of the wide bound now in place
  bool exact = false;  // the implied bound itself is in place
  bool holds = false;  // it holds the optimum
};

// `value` rounded down to two significant digits, so that the bound in the
// file reads as a round number.
Real RoundDown(Real value) {
  const Real unit = std::pow(Real{10}, std::floor(std::log10(value)) - 1);
  return std::floor(value / unit) * unit;
}

// Bounds the column sides still infinite in `lower` and `upper` that the
// part a_i x <= b of constraint `row` (`sense` 1), or a_i x >= b read as
// -a_i x <= -b (`sense` -1), bounds: where every other term of the row's
// least value is finite, a column's side gets what that least value leaves
// it. Returns whether a bound was found.
bool ImplyFromRow(const LpProblem& lp, int row, Real sense,
                  std::array<Real, MAX_COLUMNS + 1>& lower,
                  std::array<Real, MAX_COLUMNS + 1>& upper) {
  const int n = lp.var_count;
  // The least value of each term, and how many are minus infinity.
  Real least_sum = 0;
  int unbounded = 0;
  std::array<Real, MAX_COLUMNS + 1> least{};
  for (int j = 1; j <= n; ++j) {
    const Real a = sense * lp.orig_a[row][j];
    least[j] = a == 0 ? 0 : a > 0 ? a * lower[j] : a * upper[j];
    if (std::isinf(least[j])) {
      ++unbounded;
    } else {
      least_sum += least[j];
    }
  }
  if (unbounded > 1) return false;
  const Real b = sense * lp.orig_rhs[row];
  bool found = false;
  for (int j = 1; j <= n; ++j) {
    const Real a = sense * lp.orig_a[row][j];
    if (a == 0) continue;
    Real& side = a > 0 ? upper[j] : lower[j];
    if (!std::isinf(side)) continue;
    const bool own_unbounded = std::isinf(least[j]);
    if (unbounded - (own_unbounded ? 1 : 0) != 0) continue;
    const Real rest = least_sum - (own_unbounded ? 0 : least[j]);
    const Real bound = (b - rest) / a;
    if (!std::isfinite(bound)) continue;
    side = bound;
    found = true;
  }
  return found;
}

// The bounds the rows imply for the columns' infinite sides, found row by
// row until no more are found; +-infinity where none is.
void ImpliedBounds(const LpProblem& lp, std::array<Real, MAX_COLUMNS + 1>& lower,
                   std::array<Real, MAX_COLUMNS + 1>& upper) {
  lower = lp.x_min;
  upper = lp.x_max;
  // Each pass that finds something sets a side for good, so the passes end.
  bool found = true;
  while (found) {
    found = false;
    for (int i = 1; i <= lp.constraint_count; ++i) {
      if (lp.con_type[i] != '>') found |= ImplyFromRow(lp, i, 1, lower, upper);
      if (lp.con_type[i] != '<') found |= ImplyFromRow(lp, i, -1, lower, upper);
    }
  }
}

// The first wide value and the widest, from the model's scale and the room
// its rows leave below the slack bound.
struct WideValues {
  Real first = 0;
  Real widest = 0;
  bool cramped = false;
};

WideValues Wide(const LpProblem& lp, const std::array<bool, MAX_COLUMNS + 1>& open,
                const std::array<Real, MAX_COLUMNS + 1>& implied_lower,
                const std::array<Real, MAX_COLUMNS + 1>& implied_upper) {
  Real scale = 1;
  for (int i = 1; i <= lp.constraint_count; ++i) scale = std::max(scale, std::fabs(lp.orig_rhs[i]));
  std::array<Real, MAX_COLUMNS + 1> reach{};  // largest given finite |bound|, 0 if none
  for (int j = 1; j <= lp.var_count; ++j) {
    for (const Real b : {lp.x_min[j], lp.x_max[j]}) {
      if (std::isfinite(b)) reach[j] = std::max(reach[j], std::fabs(b));
    }
    scale = std::max(scale, reach[j]);
    for (const Real b : {implied_lower[j], implied_upper[j]}) {
      if (std::isfinite(b)) scale = std::max(scale, std::fabs(b));
    }
  }
  const Real room = UNBOUNDED_ROOM * BIG_BOUND;
  // The most every open column may take with each row's value within the room.
  Real row_limit = INF;
  for (int i = 1; i <= lp.constraint_count; ++i) {
    Real fixed = std::fabs(lp.orig_rhs[i]);
    Real open_sum = 0;
    for (int j = 1; j <= lp.var_count; ++j) {
      const Real a = std::fabs(lp.orig_a[i][j]);
      fixed += a * reach[j];
      if (open[j]) open_sum += a;
    }
    if (open_sum > 0) row_limit = std::min(row_limit, (room - fixed) / open_sum);
  }
  WideValues wide;
  const Real scaled = std::min(UNBOUNDED_SCALE * scale, room);
  Real first = std::min(scaled, row_limit);
  // Where the model's own values already pass the room, no bound keeps
  // within it: the scaled value is taken, and the room's end is the widest.
  if (first < 1) first = scaled;
  wide.cramped = first < 10 * scale;
  wide.first = RoundDown(first);
  wide.widest = RoundDown(row_limit >= 1 ? std::min(room, row_limit) : room);
  wide.widest = std::max(wide.widest, wide.first);
  return wide;
}

// The value of a wide side of `magnitude`, never across the column's other
// bound when that one is given, however far out it is.
Real WideValue(const LpProblem& lp, const Side& side, Real magnitude) {
  const int j = side.column;
  if (side.upper) {
    const Real other = lp.x_min[j];
    return std::isinf(other) || magnitude > other ? magnitude : other + magnitude;
  }
  const Real other = lp.x_max[j];
  return std::isinf(other) || -magnitude < other ? -magnitude : other - magnitude;
}

// The problem with the sides' present bounds in place.
void PutInPlace(const LpProblem& model, const std::vector<Side>& sides, LpProblem& trial) {
  trial = model;
  for (const Side& side : sides) {
    const Real value = side.exact ? side.implied : WideValue(model, side, side.magnitude);
    (side.upper ? trial.x_max : trial.x_min)[side.column] = value;
  }
}

// Solves `trial` with linopt's method, as the dialog runs it, without its
// progress lines, and marks the sides not put in place exactly that hold the
// optimum (a column on such a bound whose reduced cost would take it further).
LpOutcome SolveAndMark(const LpProblem& trial, std::vector<Side>& sides) {
  auto run = std::make_unique<LpRun>();  // too large for the stack
  SetupStartingBasis(trial, *run);
  std::ostream no_progress(nullptr);
  const LpOutcome outcome =
      RunSimplex(*run, SimplexSettings{false, VERIFY_ITERATION_LIMIT}, no_progress);
  for (Side& side : sides) {
    const int j = side.column;
    const Real d = run->cost[j];
    const Real bound = side.upper ? trial.x_max[j] : trial.x_min[j];
    side.holds = outcome == LpOutcome::kOptimal && !side.exact && run->basic_row[j] == 0 &&
                 run->x_val[j] == bound && (side.upper ? d < -LP_TOLERANCE : d > LP_TOLERANCE);
  }
  return outcome;
}

BoundsVerdict Verdict(LpOutcome outcome, const std::vector<Side>& sides) {
  if (outcome == LpOutcome::kIterationLimit) return BoundsVerdict::kNotFinished;
  if (outcome == LpOutcome::kInfeasible) return BoundsVerdict::kInfeasible;
  for (const Side& side : sides) {
    if (side.holds) return BoundsVerdict::kHeldByBound;
  }
  return BoundsVerdict::kVerified;
}

// Widens the sides that `infeasible` or their holding the optimum asks for;
// false when none is left below the widest.
bool Widen(std::vector<Side>& sides, bool infeasible, Real widest) {
  bool widened = false;
  for (Side& side : sides) {
    if ((infeasible || side.holds) && side.magnitude < widest) {
      side.magnitude = std::min(widest, side.magnitude * UNBOUNDED_WIDENING);
      widened = true;
    }
  }
  return widened;
}

int Rank(BoundsVerdict verdict) {
  switch (verdict) {
    case BoundsVerdict::kVerified:
      return 3;
    case BoundsVerdict::kHeldByBound:
      return 2;
    default:
      return 1;
  }
}

// The column sides without a bound of their own, with what the rows imply
// for them; `open` marks their columns.
std::vector<Side> OpenSides(const LpProblem& lp, const std::array<Real, MAX_COLUMNS + 1>& lower,
                            const std::array<Real, MAX_COLUMNS + 1>& upper,
                            std::array<bool, MAX_COLUMNS + 1>& open) {
  std::vector<Side> sides;
  for (int j = 1; j <= lp.var_count; ++j) {
    // An implied pair that crosses belongs to a model that is infeasible
    // (or to rounding): it is not put in place.
    const bool usable = !(lower[j] > upper[j]);
    for (const bool is_upper : {false, true}) {
      if (!std::isinf(is_upper ? lp.x_max[j] : lp.x_min[j])) continue;
      Side side;
      side.column = j;
      side.upper = is_upper;
      if (usable) side.implied = is_upper ? upper[j] : lower[j];
      sides.push_back(side);
      open[j] = true;
    }
  }
  return sides;
}

// The wide bounds, widened while the solves ask for it; the verdict of the
// last solve.
BoundsVerdict SolveWidening(const LpProblem& lp, const WideValues& wide, std::vector<Side>& sides,
                            LpProblem& trial) {
  for (Side& side : sides) side.magnitude = wide.first;
  LpOutcome outcome = LpOutcome::kOptimal;
  do {
    PutInPlace(lp, sides, trial);
    outcome = SolveAndMark(trial, sides);
  } while (outcome != LpOutcome::kIterationLimit &&
           Widen(sides, outcome == LpOutcome::kInfeasible, wide.widest));
  return Verdict(outcome, sides);
}

// At the widest, the tightest sound bounds: the sides the rows bound within
// the widest get those bounds exactly, kept in `sides` when that does better
// than `verdict`. Returns the verdict kept.
BoundsVerdict SolveImplied(const LpProblem& lp, const WideValues& wide, BoundsVerdict verdict,
                           std::vector<Side>& sides, LpProblem& trial) {
  std::vector<Side> exact = sides;
  bool any = false;
  for (Side& side : exact) {
    side.exact = std::isfinite(side.implied) && std::fabs(side.implied) <= wide.widest;
    any |= side.exact;
  }
  if (!any) return verdict;
  PutInPlace(lp, exact, trial);
  const BoundsVerdict exact_verdict = Verdict(SolveAndMark(trial, exact), exact);
  if (Rank(exact_verdict) <= Rank(verdict)) return verdict;
  sides = exact;
  return exact_verdict;
}

}  // namespace

PlacedBounds PlaceBounds(LpProblem& lp) {
  PlacedBounds placed;
  std::array<Real, MAX_COLUMNS + 1> implied_lower{}, implied_upper{};
  ImpliedBounds(lp, implied_lower, implied_upper);
  std::array<bool, MAX_COLUMNS + 1> open{};
  std::vector<Side> sides = OpenSides(lp, implied_lower, implied_upper, open);
  if (sides.empty()) return placed;

  const WideValues wide = Wide(lp, open, implied_lower, implied_upper);
  placed.cramped = wide.cramped;
  auto trial = std::make_unique<LpProblem>();
  placed.verdict = SolveWidening(lp, wide, sides, *trial);
  if (placed.verdict == BoundsVerdict::kInfeasible ||
      placed.verdict == BoundsVerdict::kHeldByBound) {
    placed.verdict = SolveImplied(lp, wide, placed.verdict, sides, *trial);
  }

  PutInPlace(lp, sides, *trial);
  for (const Side& side : sides) {
    PlacedColumn& column = placed.columns[static_cast<std::size_t>(side.column)];
    const PlacedBound kind = side.exact ? PlacedBound::kImplied : PlacedBound::kInvented;
    (side.upper ? column.upper : column.lower) = kind;
    column.holds_optimum |= side.holds && placed.verdict == BoundsVerdict::kHeldByBound;
  }
  lp.x_min = trial->x_min;
  lp.x_max = trial->x_max;
  return placed;
}

}  // namespace linopt
