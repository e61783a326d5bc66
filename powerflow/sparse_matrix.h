#pragma once

#include <complex>
#include <vector>

#include "common/real.h"

namespace powerflow {

using common::Real;
using Complex = std::complex<Real>;

// A square sparse matrix in compressed-column form: the rows of column c are
// row[col_start[c] .. col_start[c + 1]), ascending, each with its value.
template <typename T>
struct CscMatrix {
  int size = 0;
  std::vector<int> col_start;  // size + 1 entries
  std::vector<int> row;
  std::vector<T> value;

  int NonZeros() const { return static_cast<int>(row.size()); }
};

using ComplexCsc = CscMatrix<Complex>;
using RealCsc = CscMatrix<Real>;

// One entry to be added into a matrix; entries at the same place add up.
template <typename T>
struct Triplet {
  int row = 0;
  int col = 0;
  T value{};
};

// Assembles a `size` by `size` matrix from `entries` (0-based places inside
// the matrix), adding up those at one place, with every diagonal entry
// present (0 where nothing adds to it) so that a method may rely on it.
// Time and memory grow with the entries. Cannot fail.
template <typename T>
CscMatrix<T> AssembleCsc(int size, const std::vector<Triplet<T>>& entries);

// y = A·x for a square complex matrix, `x` and the result of its size.
std::vector<Complex> Multiply(const ComplexCsc& a, const std::vector<Complex>& x);

}  // namespace powerflow
