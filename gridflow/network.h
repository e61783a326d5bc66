#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/io_status.h"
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

// Bus types.
inline constexpr std::uint8_t BUS_LOAD = 0;
inline constexpr std::uint8_t BUS_GENERATOR = 1;    // holds its scheduled voltage
inline constexpr std::uint8_t BUS_AT_MAX_VARS = 2;  // held at its reactive upper limit
inline constexpr std::uint8_t BUS_AT_MIN_VARS = 3;  // held at its reactive lower limit
inline constexpr std::uint8_t BUS_SWING = 4;

// What a bus contributes to the Newton-Raphson equations and variables: a
// load bus, or a generator held at a reactive limit, both its P and Q; a
// generator holding its voltage only its P; the swing bus neither.
enum class BusRole { kLoad, kHoldsVoltage, kSwing };

inline BusRole RoleOf(std::uint8_t bus_type) {
  if (bus_type == BUS_GENERATOR) return BusRole::kHoldsVoltage;
  if (bus_type == BUS_SWING) return BusRole::kSwing;
  return BusRole::kLoad;
}

template <typename T, int N>
using Table = std::array<T, N + 1>;  // indexed from 1; element 0 unused

template <typename T>
using BusMatrix = std::array<std::array<T, MAX_BUSES + 1>, MAX_BUSES + 1>;

// The whole load-flow program's data: the network as read, the bus state
// that the solution methods start from and update, the branch-end table,
// the admittance matrix and the work arrays. Powers per unit, voltages per
// unit, angles in radians. Zero when the program starts.
struct Network {
  // Data file and counts.
  std::string input_file_name;
  std::string title1, title2;
  int bus_count = 0;
  int gen_count = 0;
  int branch_count = 0;
  int transformer_count = 0;
  int swing_bus = 0;
  int be_count = 0;
  bool to_printer = false;  // the reports go to the printer, else to the console
  int iteration = 0;
  bool gens_within_limits = false;
  int file_line = 0;
  common::IoStatus io;

  // Buses.
  // No {} on tables of strings: they need none, and clang 14's constant
  // evaluator can crash on it (clang-tidy aborts).
  Table<std::string, MAX_BUSES> bus_name;
  Table<std::uint8_t, MAX_BUSES> bus_type{};
  Table<Real, MAX_BUSES> p_load{}, q_load{};
  Table<Real, MAX_BUSES> v_min{}, v_max{};
  Table<Real, MAX_BUSES> p_sched{}, q_sched{};
  Table<Real, MAX_BUSES> p_calc{}, q_calc{};
  Table<Complex, MAX_BUSES> bus_v{};
  Table<Complex, MAX_BUSES> bus_v_polar{};  // (magnitude, angle)
  Table<Complex, MAX_BUSES> bus_i{};
  Table<Real, MAX_BUSES> p_mismatch{}, q_mismatch{}, angle_step{}, vmag_step{};

  // Matrices.
  BusMatrix<Complex> ybus{};
  // The columns of each ybus row that the network sums take, ascending: the
  // diagonal and every element that is not exactly 0 + j0. Built with ybus.
  Table<std::array<int, MAX_BUSES>, MAX_BUSES> ybus_columns{};
  Table<int, MAX_BUSES> ybus_column_count{};
  BusMatrix<Real> jac_h{}, jac_n{}, jac_j{}, jac_l{};

  // Generators, in file order.
  Table<int, MAX_GENERATORS> gen_bus{};
  Table<Real, MAX_GENERATORS> gen_p{};
  Table<Real, MAX_GENERATORS> gen_v_sched{};
  Table<Real, MAX_GENERATORS> gen_q_max{}, gen_q_min{};
  Table<Real, MAX_GENERATORS> gen_q{};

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
