#pragma once

#include <array>
#include <string>

#include "common/io_status.h"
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

// Everything one run of the program knows: the answers, the problem as read,
// and the tableau that the simplex run transforms in place. Indexed from 1;
// index 0 is unused.
struct LpProblem {
  // Answers and file.
  bool diag_output = false;
  bool to_printer = false;
  std::string input_file_name;
  char input_char = '\0';
  int file_line = 0;
  common::IoStatus io;

  // The problem as read.
  std::string title1;
  std::string title2;
  int var_count = 0;         // structural variables, then raised by one per logical
  int constraint_count = 0;  // m
  int iteration = 0;
  std::array<Real, MAX_COLUMNS + 1> cost{};  // c_j, then the reduced costs
  Real obj_const = 0;                        // the objective constant K
  std::array<std::array<Real, MAX_COLUMNS + 1>, MAX_ROWS + 1> tableau{};
  std::array<char, MAX_ROWS + 1> con_type{};
  std::array<Real, MAX_ROWS + 1> rhs{};
  std::array<std::array<Real, MAX_COLUMNS + 1>, MAX_ROWS + 1> orig_a{};
  std::array<Real, MAX_ROWS + 1> orig_rhs{};
  std::array<Real, MAX_COLUMNS + 1> x_min{};
  std::array<Real, MAX_COLUMNS + 1> x_max{};
  std::array<std::string, MAX_COLUMNS + 1> var_desc{};

  // The simplex run.
  std::array<Real, MAX_COLUMNS + 1> x_val{};
  std::array<int, MAX_COLUMNS + 1> basic_row{};  // row where the column is basic, 0 if nonbasic
  std::array<bool, MAX_COLUMNS + 1> eq_logical{};
  int struct_count = 0;
  std::array<int, MAX_COLUMNS + 1> leave_count{};
  Real obj_offset = 0;  // minus the objective constant, updated by every pivot
  int leave_var = 0;
  Real max_violation = 0;
  int pivot_row = 0;
  int pivot_col = 0;
  bool pivot_found = false;
};

}  // namespace linopt
