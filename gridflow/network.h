#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "common/real.h"
#include "gridflow/complex.h"

namespace gridflow {

using common::Real;

// Capacities of the network tables.
inline constexpr int MAX_BUSES = 25;
inline constexpr int MAX_GENERATORS = 20;
inline constexpr int MAX_BRANCH_RECORDS = 80;
inline constexpr int MAX_BRANCH_ENDS = 80;
inline constexpr int MAX_TRANSFORMERS = 10;

// Powers are held in per unit on this base and shown in MW and Mvar.
inline constexpr Real BASE_MVA = 100;
// Degrees per radian, to ten significant digits.
inline constexpr Real RAD_TO_DEG = 57.29577951;

// Maximum lengths of the short strings.
inline constexpr std::size_t BUS_NAME_LENGTH = 8;
inline constexpr std::size_t TYPE_WORD_LENGTH = 4;

template <typename T, int N>
using Table = std::array<T, N + 1>;  // indexed from 1; element 0 unused

template <typename T>
using BusMatrix = std::array<std::array<T, MAX_BUSES + 1>, MAX_BUSES + 1>;

// The network as the data file gives it and as the change-input dialog
// edits it (loads, generator schedules), with the tables the reader builds
// from it: the branch-end table and the admittance matrix. Written by the
// reader (ReadNetworkFile, BuildBranchEndTable, BuildAdmittanceMatrix) and
// the change-input dialog; the solution methods and the reports read it.
// The one exception: printing the solution stores the swing generator's
// computed MW in gen_p (ComputeGeneratorOutputs), which the input report and
// the MW dialog then show. Powers per unit, voltages per unit. Zero when the
// program starts.
struct Network {
  // Titles and counts.
  std::string title1, title2;
  int bus_count = 0;
  int gen_count = 0;
  int branch_count = 0;
  int transformer_count = 0;
  int swing_bus = 0;
  int be_count = 0;

  // Buses.
  // No {} on tables of strings: they need none, and clang 14's constant
  // evaluator can crash on it (clang-tidy aborts).
  Table<std::string, MAX_BUSES> bus_name;
  Table<Real, MAX_BUSES> p_load{}, q_load{};
  Table<Real, MAX_BUSES> v_min{}, v_max{};

  // Admittance matrix.
  BusMatrix<Complex> ybus{};
  // The columns of each ybus row that the network sums take, ascending: the
  // diagonal and every element that is not exactly 0 + j0. Built with ybus.
  Table<std::array<int, MAX_BUSES>, MAX_BUSES> ybus_columns{};
  Table<int, MAX_BUSES> ybus_column_count{};

  // Generators, in file order.
  Table<int, MAX_GENERATORS> gen_bus{};
  Table<Real, MAX_GENERATORS> gen_p{};
  Table<Real, MAX_GENERATORS> gen_v_sched{};
  Table<Real, MAX_GENERATORS> gen_q_max{}, gen_q_min{};

  // Branch-end table, ordered by be_from.
  Table<int, MAX_BRANCH_ENDS> be_from{}, be_to{};
  Table<Real, MAX_BRANCH_ENDS> be_r{}, be_x{}, be_charging{}, be_mva_limit{};
  Table<std::string, MAX_BRANCH_ENDS> be_type;
  Table<int, MAX_BRANCH_ENDS> be_tran{};

  // Transformers, in file order.
  Table<int, MAX_TRANSFORMERS> tran_tap_bus{}, tran_nontap_bus{};
  Table<Real, MAX_TRANSFORMERS> tran_ratio{};
};

// True when the admittance element is not exactly 0 + j0.
inline bool IsNonZero(Complex y) { return y.re != 0.0 || y.im != 0.0; }

}  // namespace gridflow
