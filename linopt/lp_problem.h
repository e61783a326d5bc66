#pragma once

#include <array>
#include <string>

#include "common/real.h"

namespace linopt {

using common::Real;

// Capacities of the tables. The columns are the file's variables plus one
// logical per constraint, so variables and constraints together may number
// at most MAX_COLUMNS.
inline constexpr int MAX_COLUMNS = 50;
inline constexpr int MAX_ROWS = 20;

// Longest texts the tables hold.
inline constexpr int DESCRIPTION_LENGTH = 40;

// The problem as read from the data file: minimise the sum of cost[j] x_j
// plus obj_const subject to row i of orig_a, con_type[i], orig_rhs[i] and
// x_min[j] <= x_j <= x_max[j]. The reports and the tools read it; the method
// works on its own copy (LpRun). Indexed from 1; index 0 is unused.
struct LpProblem {
  std::string title1;
  std::string title2;
  int var_count = 0;                         // n, the structural variables
  int constraint_count = 0;                  // m
  std::array<Real, MAX_COLUMNS + 1> cost{};  // c_j
  Real obj_const = 0;                        // the objective constant K
  std::array<std::array<Real, MAX_COLUMNS + 1>, MAX_ROWS + 1> orig_a{};  // a_ij
  std::array<char, MAX_ROWS + 1> con_type{};                             // '<', '=' or '>'
  std::array<Real, MAX_ROWS + 1> orig_rhs{};                             // b_i
  std::array<Real, MAX_COLUMNS + 1> x_min{};                             // XMIN_j
  std::array<Real, MAX_COLUMNS + 1> x_max{};                             // XMAX_j
  // No {} on arrays of strings: they need none, and clang 14's constant
  // evaluator can crash on it (clang-tidy aborts on this header).
  std::array<std::string, MAX_COLUMNS + 1> var_desc;
};

}  // namespace linopt
