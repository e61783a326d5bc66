#pragma once

#include <vector>

#include "powerflow/sparse_matrix.h"

namespace powerflow {

// A sparse LU factorisation of a square real matrix in compressed-column
// form, behind one small interface so that the methods can be written once
// and the linear algebra swapped or timed alone. The pattern given to
// Analyse stays fixed; Factor and Refactor take values in that pattern's
// order. Each call returns false when it fails (a singular matrix, no
// memory); the object is then left as before that call.
class SparseLu {
 public:
  virtual ~SparseLu() = default;

  // The symbolic analysis of the pattern of `matrix` (its values unused).
  virtual bool Analyse(const RealCsc& matrix) = 0;
  // A numeric factorisation of `values`, choosing its pivots.
  virtual bool Factor(const std::vector<Real>& values) = 0;
  // A numeric factorisation of `values` with the pivots of the last Factor;
  // falls back to Factor when those pivots no longer serve.
  virtual bool Refactor(const std::vector<Real>& values) = 0;
  // Solves A·x = b in place: `rhs` holds b and then x.
  virtual bool Solve(std::vector<Real>& rhs) = 0;
  // How many numeric factorisations so far chose their own pivots (each
  // Factor, and each Refactor that fell back to it), so that a caller who
  // keeps one set of pivots for many matrices sees when they changed.
  virtual long PivotChoices() const = 0;
};

}  // namespace powerflow
