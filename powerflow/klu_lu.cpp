/*
 * Wraps KLU's stages behind SparseLu: Analyse orders a sparsity pattern, Factor chooses pivots for
 * a set of values, Refactor reuses those pivots for new values of the same pattern, and Solve
 * applies the factors. They share one State, so Analyse must succeed before Factor, and Factor
 * before Solve. Failures come back as false.
 */
#include "powerflow/klu_lu.h"

#include <klu.h>

namespace powerflow {

namespace {

// Below this reciprocal pivot growth the pivots of an earlier factorisation
// are taken as no longer sound, and the matrix is factored afresh.
constexpr double REFACTOR_MIN_RCOND = 1e-12;

}  // namespace

struct KluLu::State {
  klu_common common{};
  klu_symbolic* symbolic = nullptr;
  klu_numeric* numeric = nullptr;
  int size = 0;
  // Goes up at each Factor past the symbolic check, counting failed attempts and the fallbacks
  // from Refactor.
  long pivot_choices = 0;
  // KLU keeps pointers to neither, but needs them at every factorisation.
  std::vector<int> col_start, row;
};

KluLu::KluLu() : state_(std::make_unique<State>()) { klu_defaults(&state_->common); }

KluLu::~KluLu() {
  if (state_->numeric != nullptr) klu_free_numeric(&state_->numeric, &state_->common);
  if (state_->symbolic != nullptr) klu_free_symbolic(&state_->symbolic, &state_->common);
}

bool KluLu::Analyse(const RealCsc& matrix) {
  State& s = *state_;
  // The old factors fit only the old pattern. With them gone, the next Refactor falls through to
  // Factor.
  if (s.numeric != nullptr) klu_free_numeric(&s.numeric, &s.common);
  if (s.symbolic != nullptr) klu_free_symbolic(&s.symbolic, &s.common);
  s.size = matrix.size;
  s.col_start = matrix.col_start;
  s.row = matrix.row;
  s.symbolic = klu_analyze(s.size, s.col_start.data(), s.row.data(), &s.common);
  return s.symbolic != nullptr;
}

bool KluLu::Factor(const std::vector<Real>& values) {
  State& s = *state_;
  if (s.symbolic == nullptr) return false;
  ++s.pivot_choices;
  klu_numeric* numeric = klu_factor(s.col_start.data(), s.row.data(),
                                    const_cast<double*>(values.data()), s.symbolic, &s.common);
  // The new factors stay in a local until they prove good, so a failure leaves s.numeric as it
  // was.
  if (numeric == nullptr || s.common.status != KLU_OK) {
    if (numeric != nullptr) klu_free_numeric(&numeric, &s.common);
    return false;
  }
  if (s.numeric != nullptr) klu_free_numeric(&s.numeric, &s.common);
  s.numeric = numeric;
  return true;
}

bool KluLu::Refactor(const std::vector<Real>& values) {
  State& s = *state_;
  if (s.numeric == nullptr) return Factor(values);
  double* v = const_cast<double*>(values.data());
  // Overwrites s.numeric in place, keeping its pivot order. klu_rcond then compares the smallest
  // and largest pivots: 1e-13 against 1 is below the limit, so Factor chooses new pivots.
  if (klu_refactor(s.col_start.data(), s.row.data(), v, s.symbolic, s.numeric, &s.common) != 1 ||
      s.common.status != KLU_OK || klu_rcond(s.symbolic, s.numeric, &s.common) != 1 ||
      s.common.rcond < REFACTOR_MIN_RCOND) {
    return Factor(values);
  }
  return true;
}

long KluLu::PivotChoices() const { return state_->pivot_choices; }

bool KluLu::Solve(std::vector<Real>& rhs) {
  State& s = *state_;
  // KLU reads and overwrites s.size entries of rhs, so a vector of another length is refused.
  if (s.numeric == nullptr || static_cast<int>(rhs.size()) != s.size) return false;
  return klu_solve(s.symbolic, s.numeric, s.size, 1, rhs.data(), &s.common) == 1 &&
         s.common.status == KLU_OK;
}

}  // namespace powerflow
