#pragma once

#include <array>

#include "common/real.h"
#include "linopt/lp_problem.h"
#include "linopt/options.h"

namespace linopt {

// How much room an infinite bound gets at first: the finite bound put in its
// place is this many times the model's largest right-hand side, finite bound
// or bound its rows imply (at least 1)...
inline constexpr Real UNBOUNDED_SCALE = 1000;
// ...kept so far below the method's slack bound (BIG_BOUND) that every
// row's value at the starting point stays within a tenth of it. The widest
// bound put in place keeps to the same room, so no slack bound can hold a
// solution inside the bounds put in place.
inline constexpr Real UNBOUNDED_ROOM = 0.1;
// A bound put in place that holds the optimum, or the bounds of a model that
// is infeasible with them, are widened by this factor at a time.
inline constexpr Real UNBOUNDED_WIDENING = 1000;

// The iterations the verifying solve may take: the most a run the user
// repeats with --iteration-limit can take.
inline constexpr int VERIFY_ITERATION_LIMIT = MAX_ITERATION_LIMIT;

// Where a bound put in place of an infinite one comes from.
enum class PlacedBound {
  kNone,      // the model gives this bound
  kInvented,  // a wide guess, verified by solving the model
  kImplied,   // the bound the rows imply (a row with one unbounded column bounds it)
};

// The bounds put in place on one column.
struct PlacedColumn {
  PlacedBound lower = PlacedBound::kNone;
  PlacedBound upper = PlacedBound::kNone;
  // An invented bound of the column holds the optimum at the widest bound
  // the method allows: the model appears unbounded in the column.
  bool holds_optimum = false;
};

// What solving the model with the bounds put in place showed.
enum class BoundsVerdict {
  kNothingPlaced,  // every bound was given: nothing was solved
  kVerified,       // the optimum lies off every invented bound
  kHeldByBound,    // an invented bound at the widest holds the optimum
  kInfeasible,     // infeasible with every invented bound at the widest
  kNotFinished,    // the method did not end within VERIFY_ITERATION_LIMIT iterations
};

struct PlacedBounds {
  std::array<PlacedColumn, MAX_COLUMNS + 1> columns{};  // indexed from 1
  BoundsVerdict verdict = BoundsVerdict::kNothingPlaced;
  // The first bounds put in place are less than 10 times the model's values
  // (its rows leave no more room below the slack bound).
  bool cramped = false;
};

// Puts finite bounds in `lp` where it has infinite ones (XMIN minus infinity,
// XMAX plus infinity; the rest of `lp` as the data file will hold it) and
// says what they are. First every infinite bound becomes the same wide
// value, UNBOUNDED_SCALE times the model's scale, no more than keeps every
// constraint's value within UNBOUNDED_ROOM times BIG_BOUND with each column
// at a bound, rounded down to two significant digits, and never across the
// column's other bound. Then the model is solved with linopt's own method:
// while the optimum has a column on such a bound with a reduced cost that
// would take it further, or the model is infeasible, those bounds (all of
// them when infeasible) are widened UNBOUNDED_WIDENING times, up to the
// widest that room allows, and the model solved again. A model still
// infeasible, or held by such a bound, at the widest is solved once more
// with the bounds its rows imply put in place exactly (sound bounds that cut
// off nothing, and the tightest, so the method's tolerances matter least),
// and that is kept when it does better. A model with every bound given is
// left as it is and not solved.
PlacedBounds PlaceBounds(LpProblem& lp);

}  // namespace linopt
