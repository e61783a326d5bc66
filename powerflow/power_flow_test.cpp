#include "powerflow/power_flow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "powerflow/test_cases.h"

namespace powerflow {

namespace {

using namespace powerflow::test;

constexpr double DEG = std::numbers::pi / 180.0;

PowerFlowResult Solve(const cases::PowerCase& c, Network& net, const SolveOptions& options = {}) {
  ModelError error;
  EXPECT_TRUE(BuildNetwork(c, net, error)) << error.message;
  return SolvePowerFlow(net, options);
}

// Hand-worked two-bus cases: a reference bus at 1∠0 feeding bus 2, which
// draws nothing, through one branch; V2 follows from I_t = 0 or a shunt.
struct TwoBusRow {
  const char* what;
  cases::CaseBranch branch;
  double b_shunt;  // Mvar at bus 2
  double loop_b;   // the charging of a branch from bus 2 to itself, pu; 0: none
  double vm, va_degrees;
};

TEST(SolvePowerFlow, TwoBusHandWorked) {
  const TwoBusRow rows[] = {
      // No current into the to end: V2 = V1/t, t = τ·e^(jθ).
      {"tap and shift", Branch(1, 2, 0.01, 0.1, 0, 0, 0.95, 10), 0, 0, 1 / 0.95, -10},
      {"tap alone", Branch(1, 2, 0.0, 0.2, 0, 0, 1.05, 0), 0, 0, 1 / 1.05, 0},
      // A 50 Mvar capacitor behind x = 0.1: V2 = 1/(1 − x·B) = 1/0.95.
      {"shunt capacitor", Branch(1, 2, 0.0, 0.1, 0), 50, 0, 1 / 0.95, 0},
      // Line charging b = 0.4 in the π: b/2 at bus 2, V2 = 1/(1 − 0.1·0.2).
      {"line charging", Branch(1, 2, 0.0, 0.1, 0.4), 0, 0, 1 / 0.98, 0},
      // A branch from bus 2 to itself: its series parts cancel and its
      // charging b = 0.5, b/2 at each end, is a 50 Mvar capacitor.
      {"self-loop charging", Branch(1, 2, 0.0, 0.1, 0), 0, 0.5, 1 / 0.95, 0},
  };
  for (const TwoBusRow& row : rows) {
    cases::PowerCase c;
    c.base_mva = 100;
    c.buses = {Bus(1, kRef), Bus(2, kPq, 0, 0, 0, row.b_shunt)};
    c.generators = {Gen(1, 0, 0, 100, -100, 1.0)};
    c.branches = {row.branch};
    if (row.loop_b != 0) c.branches.push_back(Branch(2, 2, 0.01, 0.1, row.loop_b));
    Network net;
    const PowerFlowResult r = Solve(c, net);
    ASSERT_EQ(r.outcome.stop, MethodStop::kConverged) << row.what;
    EXPECT_NEAR(r.voltages.vm[1], row.vm, 1e-9) << row.what;
    EXPECT_NEAR(r.voltages.va[1], row.va_degrees * DEG, 1e-9) << row.what;
  }
}

// Three buses with a tap, a phase shift and a shunt: the solution must meet
// every bus's schedule when the branch currents are worked out here from the
// π model with the ideal transformer at the from end.
TEST(SolvePowerFlow, ThreeBusMeetsTheSchedulesOfTheBranchModel) {
  cases::PowerCase c;
  c.base_mva = 100;
  c.buses = {Bus(1, kRef, 0, 0, 0, 0, 1.02, 0), Bus(2, kPv, 20, 10), Bus(3, kPq, 80, 30, 5, 20)};
  c.generators = {Gen(1, 0, 0, 999, -999, 1.02), Gen(2, 60, 0, 999, -999, 1.01)};
  c.branches = {Branch(1, 2, 0.02, 0.06, 0.06), Branch(1, 3, 0.01, 0.1, 0, 0, 0.95),
                Branch(2, 3, 0.0, 0.08, 0.02, 0, 1.0, 5)};
  Network net;
  const PowerFlowResult r = Solve(c, net);
  ASSERT_EQ(r.outcome.stop, MethodStop::kConverged);
  EXPECT_LE(r.outcome.iterations, 6);
  EXPECT_NEAR(r.voltages.vm[0], 1.02, 1e-12);
  EXPECT_NEAR(r.voltages.va[0], 0.0, 1e-12);
  EXPECT_NEAR(r.voltages.vm[1], 1.01, 1e-12);
  std::vector<Complex> v(3);
  for (int i = 0; i < 3; ++i)
    v[static_cast<std::size_t>(i)] = std::polar(r.voltages.vm[static_cast<std::size_t>(i)],
                                                r.voltages.va[static_cast<std::size_t>(i)]);
  std::vector<Complex> current(3);
  for (std::size_t k = 0; k < c.branches.size(); ++k) {
    const auto& b = c.branches[k];
    const std::size_t f = static_cast<std::size_t>(b.from_bus - 1);
    const std::size_t t = static_cast<std::size_t>(b.to_bus - 1);
    const Complex ys = 1.0 / Complex(b.r, b.x);
    const double tau = b.ratio == 0 ? 1.0 : b.ratio;
    const Complex tap = std::polar(tau, b.shift * DEG);
    const Complex i_f =
        (ys + Complex(0, b.b / 2)) / (tau * tau) * v[f] - ys / std::conj(tap) * v[t];
    const Complex i_t = -ys / tap * v[f] + (ys + Complex(0, b.b / 2)) * v[t];
    current[f] += i_f;
    current[t] += i_t;
    EXPECT_NEAR(std::abs(v[f] * std::conj(i_f) - r.from_power[k]), 0.0, 1e-12);
    EXPECT_NEAR(std::abs(v[t] * std::conj(i_t) - r.to_power[k]), 0.0, 1e-12);
  }
  current[2] += Complex(0.05, 0.20) * v[2];  // the shunt, pu
  const Complex s2 = v[1] * std::conj(current[1]);
  const Complex s3 = v[2] * std::conj(current[2]);
  EXPECT_NEAR(s2.real(), 0.60 - 0.20, 1e-9);
  EXPECT_NEAR(s3.real(), -0.80, 1e-9);
  EXPECT_NEAR(s3.imag(), -0.30, 1e-9);
  // The generator at bus 2 makes what the bus sends out plus its load.
  EXPECT_NEAR(r.generator_power[1].imag(), s2.imag() + 0.10, 1e-9);
  // The reference generator takes the rest.
  const Complex s1 = v[0] * std::conj(current[0]);
  EXPECT_NEAR(r.generator_power[0].real(), s1.real(), 1e-9);
}

// MATPOWER's published solution of case9 (runpf, three decimals).
TEST(SolvePowerFlow, Case9AgreesWithItsPublishedSolution) {
  const double vm[] = {1.040, 1.025, 1.025, 1.026, 1.013, 1.032, 1.016, 1.026, 0.996};
  const double va[] = {0.000, 9.280, 4.665, -2.217, -3.687, 1.967, 0.728, 3.720, -3.989};
  const double pg[] = {71.64, 163.0, 85.0};
  const double qg[] = {27.05, 6.65, -10.86};
  for (Method method : {Method::kNewtonRaphson, Method::kFastDecoupled}) {
    Network net;
    SolveOptions options;
    options.method = method;
    const PowerFlowResult r = Solve(Case9(), net, options);
    ASSERT_EQ(r.outcome.stop, MethodStop::kConverged);
    EXPECT_LT(r.outcome.max_mismatch, 1e-8);
    for (std::size_t i = 0; i < 9; ++i) {
      EXPECT_NEAR(r.voltages.vm[i], vm[i], 0.0006) << "bus " << i + 1;
      EXPECT_NEAR(r.voltages.va[i] / DEG, va[i], 0.0006) << "bus " << i + 1;
    }
    for (std::size_t g = 0; g < 3; ++g) {
      EXPECT_NEAR(r.generator_power[g].real() * 100, pg[g], 0.006);
      EXPECT_NEAR(r.generator_power[g].imag() * 100, qg[g], 0.006);
    }
  }
}

TEST(SolvePowerFlow, NewtonRaphsonFromAFlatStartConvergesQuadratically) {
  Network net;
  SolveOptions options;
  options.flat_start = true;
  std::vector<double> mismatches;
  options.progress = [&](const Progress& p) { mismatches.push_back(p.max_mismatch); };
  const PowerFlowResult r = Solve(Case9(), net, options);
  ASSERT_EQ(r.outcome.stop, MethodStop::kConverged);
  EXPECT_LE(r.outcome.iterations, 5);
  ASSERT_GE(mismatches.size(), 4u);
  // Each late step at least squares the error (to within a factor).
  const std::size_t last = mismatches.size() - 1;
  EXPECT_LT(mismatches[last - 1], 10 * mismatches[last - 2] * mismatches[last - 2]);
}

// The DC flow: angles from B·θ = P with b = 1/x; checked here by summing
// the branch flows b·(θf − θt) at every bus.
TEST(SolvePowerFlow, DcAnglesBalanceTheScheduledPowers) {
  Network net;
  SolveOptions options;
  options.method = Method::kDc;
  const cases::PowerCase c = Case9();
  const PowerFlowResult r = Solve(c, net, options);
  ASSERT_EQ(r.outcome.stop, MethodStop::kConverged);
  std::vector<double> net_flow(9, 0.0);
  for (const auto& b : c.branches) {
    const auto f = static_cast<std::size_t>(b.from_bus - 1);
    const auto t = static_cast<std::size_t>(b.to_bus - 1);
    const double flow = (r.voltages.va[f] - r.voltages.va[t]) / b.x;
    net_flow[f] += flow;
    net_flow[t] -= flow;
  }
  for (std::size_t i = 1; i < 9; ++i) {
    const double scheduled = (i < 3 ? c.generators[i].p : 0.0) / 100 - c.buses[i].p_load / 100;
    EXPECT_NEAR(net_flow[i], scheduled, 1e-12) << "bus " << i + 1;
    EXPECT_EQ(r.voltages.vm[i], 1.0);
  }
  EXPECT_NEAR(r.generator_power[0].real(), net_flow[0], 1e-12);
}

TEST(SolvePowerFlow, IslandWithoutReferenceIsLeftOut) {
  cases::PowerCase c = Case9();
  c.buses.push_back(Bus(30, kPq, 10, 5));
  c.buses.push_back(Bus(31, kPv, 10, 5));
  c.buses.push_back(Bus(32, kPq, 10, 5));
  c.buses.push_back(Bus(40, kIsolated));
  c.generators.push_back(Gen(31, 20, 0, 10, -10, 1.0));
  c.branches.push_back(Branch(30, 31, 0.01, 0.1, 0));
  c.branches.push_back(Branch(32, 31, 0.01, 0.1, 0));
  c.branches.push_back(Branch(40, 9, 0.01, 0.1, 0));
  Network net;
  const PowerFlowResult r = Solve(c, net);
  ASSERT_EQ(r.outcome.stop, MethodStop::kConverged);
  ASSERT_EQ(r.unreferenced.size(), 1u);
  EXPECT_EQ(r.unreferenced[0].bus_count, 3);
  EXPECT_EQ(r.unreferenced[0].lowest_bus, 30);
  for (std::size_t i = 9; i < 13; ++i) EXPECT_FALSE(r.solved[i]);
  EXPECT_FALSE(net.branches.in_service[11]);  // it touches the isolated bus
  EXPECT_NEAR(r.voltages.va[8] / DEG, -3.989, 0.0006);
}

TEST(SolvePowerFlow, NothingToSolveWhenNoGeneratorIsInService) {
  cases::PowerCase c = Case9();
  for (auto& g : c.generators) g.in_service = false;
  Network net;
  const PowerFlowResult r = Solve(c, net);
  EXPECT_TRUE(r.nothing_to_solve);
  EXPECT_TRUE(r.unreferenced.size() == 1u && r.unreferenced[0].bus_count == 9);
}

TEST(SolvePowerFlow, OverloadedCaseDoesNotConverge) {
  cases::PowerCase c = Case9();
  for (auto& b : c.buses) b.p_load *= 12, b.q_load *= 12;
  Network net;
  const PowerFlowResult r = Solve(c, net);
  EXPECT_NE(r.outcome.stop, MethodStop::kConverged);
  EXPECT_GE(r.outcome.worst_bus, 0);
}

// The reactive-limit rule: a generator that would absorb more than its
// limit allows is held there, and its voltage then stands on the side the
// limit explains; one whose limit no longer binds is released.
TEST(SolvePowerFlow, ReactiveLimitHoldsAndReleases) {
  cases::PowerCase c = Case9();
  c.generators[2].q_max = -20;  // it would make -10.86 Mvar
  c.generators[1].q_min = 0;    // it makes 6.65: never binds
  SolveOptions options;
  options.q_limits = true;
  Network net;
  const PowerFlowResult r = Solve(c, net, options);
  ASSERT_EQ(r.outcome.stop, MethodStop::kConverged);
  EXPECT_EQ(r.hold[2], LimitHold::kAtMax);
  EXPECT_EQ(r.hold[1], LimitHold::kNone);
  EXPECT_NEAR(r.generator_power[2].imag(), -0.20, 1e-8);
  EXPECT_LT(r.voltages.vm[2], 1.025);
  EXPECT_NEAR(r.voltages.vm[1], 1.025, 1e-12);

  // Both held in the first round (gen 2 at its maximum, gen 3 at its
  // minimum); with gen 2 held the voltages fall, gen 3's comes back below
  // its set-point and it is released: three solutions in all.
  cases::PowerCase both = Case9();
  both.generators[1].q_max = -10;
  both.generators[2].q_min = -10.5;
  Network net2;
  int solutions = 0;
  options.progress = [&](const Progress& p) { solutions += p.iteration == 0 ? 1 : 0; };
  const PowerFlowResult r2 = Solve(both, net2, options);
  ASSERT_EQ(r2.outcome.stop, MethodStop::kConverged);
  EXPECT_EQ(solutions, 3);
  EXPECT_EQ(r2.hold[1], LimitHold::kAtMax);
  EXPECT_EQ(r2.hold[2], LimitHold::kNone);
  EXPECT_LT(r2.voltages.vm[1], 1.025);
  EXPECT_NEAR(r2.voltages.vm[2], 1.025, 1e-12);
  EXPECT_GT(r2.generator_power[2].imag(), -0.105);
}

struct RefusalRow {
  const char* what;
  void (*change)(cases::PowerCase&);
  int line;
  const char* message;
};

TEST(BuildNetwork, RefusesWhatTheModelCannotHold) {
  const RefusalRow rows[] = {
      {"bus twice", [](cases::PowerCase& c) { c.buses[4].number = 2; }, 15, "bus 2 is given twice"},
      {"zero impedance", [](cases::PowerCase& c) { c.branches[2].r = 0, c.branches[2].x = 0; }, 506,
       "branch 5-6 is in service with r and x both 0"},
      {"unknown bus", [](cases::PowerCase& c) { c.branches[0].to_bus = 77; }, 104,
       "branch 1-77: there is no bus 77"},
      {"generator bus", [](cases::PowerCase& c) { c.generators[0].bus = 70; }, 110,
       "generator at bus 70: there is no bus 70"},
      {"base", [](cases::PowerCase& c) { c.base_mva = 0, c.base_line = 3; }, 3,
       "the base MVA must be a positive number"},
      {"not finite", [](cases::PowerCase& c) { c.buses[4].p_load = std::nan(""); }, 15,
       "bus 5 has a value that is not finite"},
  };
  for (const RefusalRow& row : rows) {
    cases::PowerCase c = Case9();
    if (std::string(row.what) == "generator bus") c.generators[0].line = 110;
    row.change(c);
    Network net;
    ModelError error;
    EXPECT_FALSE(BuildNetwork(c, net, error)) << row.what;
    EXPECT_EQ(error.line, row.line) << row.what;
    EXPECT_EQ(error.message, row.message) << row.what;
  }
  // Out of service, a branch of zero impedance is no fault.
  cases::PowerCase c = Case9();
  c.branches[2].r = c.branches[2].x = 0;
  c.branches[2].in_service = false;
  Network net;
  ModelError error;
  EXPECT_TRUE(BuildNetwork(c, net, error));
}

}  // namespace

}  // namespace powerflow
