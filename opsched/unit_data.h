#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/real.h"

namespace opsched {

using common::Real;

// Capacities of the tables.
inline constexpr int MAX_UNITS = 10;
inline constexpr int MAX_PERIODS = 8;
inline constexpr int MAX_STATES = 256;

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

// The unit and load data as the data file gives them: titles, the units'
// limits, costs and times, and the load of each period. Written by the reader
// (ReadUnitData) and, once, by the run dialog, which sets every minimum up
// and down time to 0 when the user leaves those constraints out (the data
// report then shows the times in force). The study and the reports read it.
// MW, hours, R; tables indexed from 1, index 0 unused.
struct UnitData {
  std::string title1, title2;  // at most 80 characters each
  int unit_count = 0;
  int period_count = 0;
  Real period_hours = 0;  // h
  UnitReals min_mw{}, max_mw{}, inc_hr{};
  UnitReals no_load_cost{}, start_cost{}, fuel_cost{};
  UnitInts min_up{}, min_down{}, init_status{};  // hours, hours, periods
  std::array<Real, MAX_PERIODS + 1> load{};      // MW of each period
};

}  // namespace opsched
