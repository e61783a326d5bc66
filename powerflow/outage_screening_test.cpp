#include "powerflow/outage_screening.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <fstream>

#include "powerflow/test_cases.h"

namespace powerflow {

namespace {

using namespace powerflow::test;

struct Solved {
  Network net;
  PowerFlowResult base;
};

Solved SolveBase(const cases::PowerCase& c, const SolveOptions& options = {}) {
  Solved s;
  ModelError error;
  EXPECT_TRUE(BuildNetwork(c, s.net, error)) << error.message;
  s.base = SolvePowerFlow(s.net, options);
  EXPECT_EQ(s.base.outcome.stop, MethodStop::kConverged);
  return s;
}

// A ring of four buses fed at bus 1, with bus 5 on a spur from bus 3. Branch
// 4-1 is rated 150 MVA, the others 200 MVA.
cases::PowerCase RingWithSpur() {
  cases::PowerCase c;
  c.base_mva = 100;
  c.buses = {Bus(1, kRef), Bus(2, kPq, 50, 10), Bus(3, kPq, 60, 15), Bus(4, kPq, 40, 10),
             Bus(5, kPq, 20, 5)};
  c.generators = {Gen(1, 0, 0, 999, -999, 1.05)};
  c.branches = {Branch(1, 2, 0.01, 0.1, 0, 200), Branch(2, 3, 0.01, 0.1, 0, 200),
                Branch(3, 4, 0.01, 0.1, 0, 200), Branch(4, 1, 0.01, 0.1, 0, 150),
                Branch(3, 5, 0.01, 0.1, 0, 200)};
  return c;
}

TEST(ScreenOutages, RingWithSpur) {
  const Solved s = SolveBase(RingWithSpur());
  const std::vector<OutageResult> r =
      ScreenOutages(s.net, s.base, {}, OutageBranches(s.net), {}, 1, nullptr);
  ASSERT_EQ(r.size(), 5u);

  // The spur out: bus 5 and its 20 MW are cut off, the ring still solves.
  const OutageResult& spur = r[4];
  EXPECT_EQ(spur.status, OutageStatus::kIslanded);
  EXPECT_EQ(spur.islanded_buses, 1);
  EXPECT_DOUBLE_EQ(spur.lost_load * 100, 20.0);

  // The two outages of the ring leave radial feeders, solved here apart by a
  // backward-forward sweep (z = 0.01 + j0.1 a branch, 1.05 pu at bus 1).
  // 1-2 out: 4-1 carries everything, 137.280 % of 150 MVA, and buses 2
  // (0.862 pu), 3 and 5 fall below 0.9 pu.
  const OutageResult& ring = r[0];
  EXPECT_EQ(ring.status, OutageStatus::kConverged);
  EXPECT_EQ(ring.islanded_buses, 0);
  EXPECT_EQ(ring.figures.overloads, 1);
  EXPECT_EQ(ring.figures.max_loading_branch, 3);
  ASSERT_TRUE(ring.figures.max_loading);
  EXPECT_NEAR(*ring.figures.max_loading, 137.2801, 1e-3);
  EXPECT_NEAR(ring.figures.min_vm, 0.861875, 1e-6);
  EXPECT_EQ(ring.figures.min_vm_bus, 1);
  EXPECT_EQ(ring.figures.voltage_violations, 3);

  // 2-3 out: 4-1 carries buses 4, 3 and 5, 89.229 %; the lowest voltage,
  // 0.952514 pu at bus 5, is within 0.9..1.1.
  const OutageResult& within = r[1];
  EXPECT_EQ(within.status, OutageStatus::kConverged);
  EXPECT_EQ(within.figures.overloads, 0);
  EXPECT_EQ(within.figures.voltage_violations, 0);
  EXPECT_NEAR(*within.figures.max_loading, 89.2289, 1e-3);
  EXPECT_NEAR(within.figures.min_vm, 0.952514, 1e-6);
  EXPECT_EQ(within.figures.min_vm_bus, 4);
}

// A feeder 1-2-3 whose branch 2-3, rated 20 MVA, carries bus 3's 40 MW. With
// 1-2 out, buses 2 and 3 are cut off and nothing solved carries a rating:
// the branch cut off with them counts neither a loading nor an overload.
TEST(ScreenOutages, ABranchCutOffCountsNoLoading) {
  cases::PowerCase c;
  c.base_mva = 100;
  c.buses = {Bus(1, kRef), Bus(2, kPq, 10, 2), Bus(3, kPq, 40, 10)};
  c.generators = {Gen(1, 0, 0, 999, -999, 1.02)};
  c.branches = {Branch(1, 2, 0.01, 0.1, 0, 100), Branch(2, 3, 0.01, 0.1, 0, 20)};
  for (Method method : {Method::kNewtonRaphson, Method::kFastDecoupled, Method::kDc}) {
    SolveOptions options;
    options.method = method;
    const Solved s = SolveBase(c, options);
    const std::vector<OutageResult> r = ScreenOutages(s.net, s.base, options, {0}, {}, 1, nullptr);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].status, OutageStatus::kIslanded);
    EXPECT_EQ(r[0].islanded_buses, 2);
    EXPECT_FALSE(r[0].figures.max_loading) << static_cast<int>(method);
    EXPECT_EQ(r[0].figures.overloads, 0) << static_cast<int>(method);
  }
}

// Bus 2, drawing nothing, hangs on two parallel branches of x = 0.1 and
// has a branch to itself of charging b = 0.5: a 50 Mvar capacitor, V2 =
// 1/(1 - x·0.5) with x the reactance in service. The self-loop out first,
// then each parallel branch: every outage starts from the base model again.
TEST(ScreenOutages, ABranchFromABusToItself) {
  cases::PowerCase c;
  c.base_mva = 100;
  c.buses = {Bus(1, kRef), Bus(2, kPq)};
  c.generators = {Gen(1, 0, 0, 999, -999, 1.0)};
  c.branches = {Branch(1, 2, 0, 0.1, 0), Branch(1, 2, 0, 0.1, 0), Branch(2, 2, 0.01, 0.1, 0.5)};
  for (Method method : {Method::kNewtonRaphson, Method::kFastDecoupled}) {
    SolveOptions options;
    options.method = method;
    const Solved s = SolveBase(c, options);
    EXPECT_NEAR(s.base.voltages.vm[1], 1 / 0.975, 1e-9);
    const std::vector<OutageResult> r =
        ScreenOutages(s.net, s.base, options, {2, 0, 1}, {}, 1, nullptr);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_NEAR(r[0].figures.max_vm, 1.0, 1e-9) << static_cast<int>(method);
    EXPECT_NEAR(r[1].figures.max_vm, 1 / 0.95, 1e-9) << static_cast<int>(method);
    EXPECT_NEAR(r[2].figures.max_vm, 1 / 0.95, 1e-9) << static_cast<int>(method);
  }
}

// The outage solved with the base case's pattern and analysis kept gives
// what a fresh solve of the network without the branch gives.
TEST(ScreenOutages, AgreesWithAFreshSolveWithoutTheBranch) {
  for (bool q_limits : {false, true}) {
    SolveOptions options;
    options.q_limits = q_limits;
    const Solved s = SolveBase(Case9(), options);
    OutageSolver solver(s.net, s.base, options);
    int whole = 0;
    for (int k : OutageBranches(s.net)) {
      const OutageResult outage = solver.Solve(k);
      Network without = s.net;
      without.branches.in_service[static_cast<std::size_t>(k)] = false;
      without.vm_start = s.base.voltages.vm;
      without.va_start = s.base.voltages.va;
      const PowerFlowResult fresh = SolvePowerFlow(without, options);
      if (!fresh.unreferenced.empty()) {
        // A generator's only branch: the outage cuts buses off.
        EXPECT_EQ(outage.status, OutageStatus::kIslanded) << "branch " << k;
        continue;
      }
      ++whole;
      ASSERT_EQ(fresh.outcome.stop, MethodStop::kConverged) << "branch " << k;
      ASSERT_EQ(outage.status, OutageStatus::kConverged) << "branch " << k;
      double lowest = 9;
      for (double vm : fresh.voltages.vm) lowest = std::min(lowest, vm);
      EXPECT_NEAR(outage.figures.min_vm, lowest, 1e-7) << "branch " << k;
      EXPECT_EQ(
          outage.figures.max_loading_branch,
          FiguresOf(without, fresh.voltages.vm, fresh.solved, fresh.from_power, fresh.to_power)
              .max_loading_branch);
    }
    EXPECT_EQ(whole, 6);
  }
}

bool Same(const OutageResult& a, const OutageResult& b) {
  return a.branch == b.branch && a.status == b.status && a.iterations == b.iterations &&
         a.figures.min_vm == b.figures.min_vm && a.figures.max_vm == b.figures.max_vm &&
         a.figures.max_loading == b.figures.max_loading &&
         a.figures.max_loading_branch == b.figures.max_loading_branch &&
         a.islanded_buses == b.islanded_buses && a.lost_load == b.lost_load;
}

TEST(ScreenOutages, TheSameResultsOnAnyThreadsAndShards) {
  const Solved s = SolveBase(Case9());
  const std::vector<int> outages = OutageBranches(s.net);
  const std::vector<OutageResult> one = ScreenOutages(s.net, s.base, {}, outages, {}, 1, nullptr);
  ASSERT_EQ(one.size(), outages.size());
  const std::vector<OutageResult> four = ScreenOutages(s.net, s.base, {}, outages, {}, 4, nullptr);
  ASSERT_EQ(four.size(), one.size());
  for (std::size_t i = 0; i < one.size(); ++i) EXPECT_TRUE(Same(one[i], four[i])) << i;
  // Shards 0/3, 1/3 and 2/3 take every third outage between them.
  for (int index = 0; index < 3; ++index) {
    const std::vector<OutageResult> part =
        ScreenOutages(s.net, s.base, {}, outages, {index, 3}, 2, nullptr);
    for (std::size_t j = 0; j < part.size(); ++j) {
      EXPECT_TRUE(Same(part[j], one[static_cast<std::size_t>(index) + 3 * j])) << index << j;
    }
  }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool ADDRESS_SPACE_RESERVED = true;  // the sanitizer maps terabytes of shadow
#else
constexpr bool ADDRESS_SPACE_RESERVED = false;
#endif

// Asked for a thread an outage on a ring of 400 buses, in a process whose
// address space has room for some tens of thread stacks, the screening goes on with
// the threads it could start and gives the results of one thread.
TEST(ScreenOutages, FewerThreadsWhenNoMoreCanStart) {
  if (ADDRESS_SPACE_RESERVED) GTEST_SKIP() << "an address-space limit stops the sanitizer itself";
  constexpr int RING = 400;
  cases::PowerCase c;
  c.base_mva = 100;
  c.buses.push_back(Bus(1, kRef));
  for (int b = 2; b <= RING; ++b) c.buses.push_back(Bus(b, kPq, 0.1, 0.02));
  c.generators = {Gen(1, 0, 0, 999, -999, 1.0)};
  for (int b = 1; b <= RING; ++b) c.branches.push_back(Branch(b, b % RING + 1, 0.001, 0.01, 0));
  const Solved s = SolveBase(c);
  const std::vector<int> outages = OutageBranches(s.net);
  const std::vector<OutageResult> one = ScreenOutages(s.net, s.base, {}, outages, {}, 1, nullptr);
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  const auto in_use = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
  const pid_t child = fork();
  if (child == 0) {
    const rlim_t room = in_use + (rlim_t{1} << 30);
    const rlimit limit{room, room};
    setrlimit(RLIMIT_AS, &limit);
    try {
      const std::vector<OutageResult> many =
          ScreenOutages(s.net, s.base, {}, outages, {}, RING, nullptr);
      bool same = many.size() == one.size();
      for (std::size_t i = 0; same && i < one.size(); ++i) same = Same(many[i], one[i]);
      _exit(same ? 0 : 1);
    } catch (...) {
      _exit(2);
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace powerflow
