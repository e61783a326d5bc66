#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/io_status.h"
#include "common/real.h"

namespace opsched {

using common::Real;

// Capacities of the tables.
inline constexpr int MAX_UNITS = 10;
inline constexpr int MAX_PERIODS = 8;
inline constexpr int MAX_STATES = 256;

// The cost the tables hold for a state that cannot carry a load or that no
// path reaches. It marks nothing: `feasible` and `reached` do, so that a real
// cost at or past it is searched and reported like any other.
inline constexpr Real HUGE_COST = 1.0e12;

// A set of unit numbers 1 .. MAX_UNITS; bit u stands for unit u.
using UnitSet = std::uint16_t;

inline bool InSet(UnitSet set, int unit) { return (set >> unit) & 1U; }
inline UnitSet WithUnit(UnitSet set, int unit) { return static_cast<UnitSet>(set | (1U << unit)); }
inline UnitSet WithoutUnit(UnitSet set, int unit) {
  return static_cast<UnitSet>(set & ~(1U << unit));
}

using StateReals = std::array<Real, MAX_STATES + 1>;
using StateInts = std::array<int, MAX_STATES + 1>;
using StateFlags = std::array<bool, MAX_STATES + 1>;
using UnitReals = std::array<Real, MAX_UNITS + 1>;
using UnitInts = std::array<int, MAX_UNITS + 1>;
using UnitCounters = std::array<UnitInts, MAX_STATES + 1>;

// Every unit set, bit 0 (no unit) included, indexes the start-up cost table.
inline constexpr int UNIT_SET_COUNT = 1 << (MAX_UNITS + 1);

// One load period's load and results; record 0 holds the initial conditions.
struct PeriodRecord {
  Real load = 0;          // MW
  StateReals pcost{};     // production cost of each state for the whole period, R
  StateFlags feasible{};  // the state carries the load: its pcost is a cost
  StateReals fcost{};     // least accumulated cost of reaching each state, R
  StateInts path{};       // state of the previous period on that path, 0 for none
  StateFlags reached{};   // some path ends in the state: its fcost and path hold it
};

// Everything a run of the program works on. Tables are indexed from 1
// (index 0 unused) except `period`, whose record 0 is the initial conditions.
struct OpschedState {
  // Run options, asked anew every run.
  bool to_printer = false;
  std::string input_file_name;  // at most 25 characters
  int order_option = 0;         // 1 priority order, otherwise complete enumeration
  int search_n = 0;             // search states kept from the previous period
  int search_x = 0;             // search states taken in the present period
  char updown_answer = '\0';

  // File status and the reader's line counter.
  common::IoStatus io;
  int file_line = 0;

  // Unit and load data.
  std::string title1, title2;  // at most 80 characters each
  int unit_count = 0;
  int period_count = 0;
  Real period_hours = 0;  // h
  UnitReals min_mw{}, max_mw{}, inc_hr{};
  UnitReals no_load_cost{}, start_cost{}, fuel_cost{};
  UnitInts min_up{}, min_down{}, init_status{};  // hours, hours, periods
  std::array<PeriodRecord, MAX_PERIODS + 1> period{};

  // Commitment states.
  std::array<UnitSet, MAX_STATES + 1> state_units{};
  int state_count = 0;
  int init_state = 0;
  UnitReals avg_cost{};  // R per MW and hour

  // Search tables: up/down counters (+k on, -k off for the last k periods).
  UnitCounters updown{};
  UnitCounters prev_updown{};
  // The start-up costs of each set of units started together (R).
  std::array<Real, UNIT_SET_COUNT> start_cost_of_set{};
};

}  // namespace opsched
