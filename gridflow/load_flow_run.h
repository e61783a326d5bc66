#pragma once

#include <cstdint>

#include "gridflow/network.h"

namespace gridflow {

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

// The bus state of the load flow on a Network and the status of the last
// solution run. InitBusState builds the starting profile from the network;
// each run (GaussSeidelSolve, NewtonRaphsonSolve, with the var-limit check)
// starts from what is here and leaves its voltages, injections, bus types
// and generator vars for the reports and the next run. Only InitBusState,
// the methods and ComputeGeneratorOutputs write it; the reports read it.
// Powers per unit, voltages per unit, angles in radians; tables indexed
// from 1, index 0 unused.
struct LoadFlowRun {
  Table<std::uint8_t, MAX_BUSES> bus_type{};
  Table<Real, MAX_BUSES> p_sched{}, q_sched{};  // generation - load, what the run holds to
  Table<Real, MAX_BUSES> p_calc{}, q_calc{};    // injections at the present voltages
  Table<Complex, MAX_BUSES> bus_v{};
  Table<Complex, MAX_BUSES> bus_v_polar{};  // (magnitude, angle)
  Table<Complex, MAX_BUSES> bus_i{};
  Table<Real, MAX_GENERATORS> gen_q{};  // each generator's reactive output

  // Status of the last run.
  int iteration = 0;                // iterations (sweeps) made so far
  bool gens_within_limits = false;  // the last var-limit check held no new generator
};

// How a solution run ended.
enum class LoadFlowEnd {
  kConverged,       // its stop rule was met: tolerance and generators within limits
  kIterationLimit,  // it passed its iteration limit without meeting the stop rule
  kStopped,         // a step could not be made (the method's stop reason says why)
};

}  // namespace gridflow
