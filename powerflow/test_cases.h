/*
 * Builds small network cases in memory for tests, with no data file to read. Bus, Gen and Branch
 * each fill one record from positional arguments, and Case9 combines them into a complete nine-bus
 * network that a test can copy and then alter. Powers are in MW and Mvar, angles in degrees, and
 * impedances and voltages per unit.
 */
#pragma once

// Cases written out for the solver's tests, in the case's own units.

#include <vector>

#include "cases/power_case.h"

namespace powerflow::test {

inline cases::CaseBus Bus(long number, cases::CaseBusType type, double p_load = 0,
                          double q_load = 0, double g_shunt = 0, double b_shunt = 0, double vm = 1,
                          double va = 0) {
  cases::CaseBus bus;
  bus.number = number;
  bus.line = static_cast<int>(number) + 10;
  bus.type = type;
  bus.p_load = p_load;
  bus.q_load = q_load;
  bus.g_shunt = g_shunt;
  bus.b_shunt = b_shunt;
  bus.vm = vm;
  bus.va = va;
  bus.has_v_limits = true;
  bus.v_min = 0.9;
  bus.v_max = 1.1;
  return bus;
}

// The maximum comes before the minimum in the arguments; swapped values would still compile.
inline cases::CaseGenerator Gen(long bus, double p, double q, double q_max, double q_min,
                                double v_set, bool in_service = true) {
  cases::CaseGenerator g;
  g.bus = bus;
  g.line = static_cast<int>(bus) + 40;
  g.p = p;
  g.q = q;
  g.q_max = q_max;
  g.q_min = q_min;
  g.v_set = v_set;
  g.in_service = in_service;
  return g;
}

inline cases::CaseBranch Branch(long from, long to, double r, double x, double b, double rate_a = 0,
                                double ratio = 0, double shift = 0, bool in_service = true) {
  cases::CaseBranch br;
  br.from_bus = from;
  br.to_bus = to;
  // Both ends go into the line number: branch 5-6 gets 506. This stays unique only while bus
  // numbers are below 100.
  br.line = static_cast<int>(from * 100 + to);
  br.r = r;
  br.x = x;
  br.b = b;
  br.rate_a = rate_a;
  // The default of 0 stands for a branch without a transformer and is treated as a ratio of 1.
  br.ratio = ratio;
  br.shift = shift;
  br.in_service = in_service;
  return br;
}

constexpr auto kPq = cases::CaseBusType::kLoad;
constexpr auto kPv = cases::CaseBusType::kGenerator;
constexpr auto kRef = cases::CaseBusType::kSwing;
constexpr auto kIsolated = cases::CaseBusType::kIsolated;

// The WSCC 9-bus case as MATPOWER's case9 gives it.
inline cases::PowerCase Case9() {
  cases::PowerCase c;
  c.title = "case9";
  c.base_mva = 100;
  // Buses run from 1 to 9 in order, so a bus's index is its number less 1. Tests index results and
  // work out branch ends on that basis.
  c.buses = {Bus(1, kRef),         Bus(2, kPv),         Bus(3, kPv),
             Bus(4, kPq),          Bus(5, kPq, 90, 30), Bus(6, kPq),
             Bus(7, kPq, 100, 35), Bus(8, kPq),         Bus(9, kPq, 125, 50)};
  // Generator k sits at bus k + 1, which lets tests use one index for a generator and its bus.
  c.generators = {Gen(1, 72.3, 27.03, 300, -300, 1.04), Gen(2, 163, 6.54, 300, -300, 1.025),
                  Gen(3, 85, -10.95, 300, -300, 1.025)};
  // Tests pick branches by place, such as index 2 for 5-6, so new ones belong at the end.
  c.branches = {Branch(1, 4, 0, 0.0576, 0, 250),          Branch(4, 5, 0.017, 0.092, 0.158, 250),
                Branch(5, 6, 0.039, 0.17, 0.358, 150),    Branch(3, 6, 0, 0.0586, 0, 300),
                Branch(6, 7, 0.0119, 0.1008, 0.209, 150), Branch(7, 8, 0.0085, 0.072, 0.149, 250),
                Branch(8, 2, 0, 0.0625, 0, 250),          Branch(8, 9, 0.032, 0.161, 0.306, 250),
                Branch(9, 4, 0.01, 0.085, 0.176, 250)};
  return c;
}

}  // namespace powerflow::test
