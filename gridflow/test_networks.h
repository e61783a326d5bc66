#pragma once
// Small networks for the solution tests, built the way the reader builds
// them: bus state, branch-end table and admittance matrix from the records.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/console.h"
#include "gridflow/admittance.h"
#include "gridflow/bus_state.h"
#include "gridflow/network.h"
#include "gridflow/solution_report.h"

namespace gridflow {

struct TestLoad {
  int bus;
  Real p, q;  // per unit
};
struct TestGen {
  int bus;
  Real p, v, q_max, q_min;  // per unit
};
struct TestLine {
  int from, to;
  Real r, x, charging;  // per unit
};

inline std::unique_ptr<Network> BuildNetwork(int bus_count, int swing_bus,
                                             std::initializer_list<TestLoad> loads,
                                             std::initializer_list<TestGen> gens,
                                             std::initializer_list<TestLine> lines) {
  auto net = std::make_unique<Network>();
  net->input_file_name = "test.dat";
  net->title1 = "first title";
  net->title2 = "second title";
  net->bus_count = bus_count;
  net->swing_bus = swing_bus;
  for (int i = 1; i <= bus_count; ++i) {
    net->bus_name[i] = "Bus" + std::to_string(i);
    net->v_min[i] = 0.95;
    net->v_max[i] = 1.05;
  }
  for (const TestLoad& load : loads) {
    net->p_load[load.bus] = load.p;
    net->q_load[load.bus] = load.q;
  }
  for (const TestGen& gen : gens) {
    int g = ++net->gen_count;
    net->gen_bus[g] = gen.bus;
    net->gen_p[g] = gen.p;
    net->gen_v_sched[g] = gen.v;
    net->gen_q_max[g] = gen.q_max;
    net->gen_q_min[g] = gen.q_min;
  }
  BranchRecords records{};
  for (const TestLine& line : lines) {
    BranchRecord& record = records[++net->branch_count];
    record.from_bus = line.from;
    record.to_bus = line.to;
    record.r = line.r;
    record.x = line.x;
    record.charging = line.charging;
    record.mva_limit = 100;
    record.type_word = "LINE";
  }
  InitBusState(*net);
  BuildBranchEndTable(*net, records);
  BuildAdmittanceMatrix(*net);
  return net;
}

// The 5-bus test network of Stagg and El-Abiad: swing bus 1 at 1.06 pu, a
// generator at bus 2 producing 40 MW and holding 1.04744 pu (the magnitude
// of the published solution), its upper reactive limit `q_max` per unit.
inline std::unique_ptr<Network> FiveBusNetwork(Real q_max) {
  return BuildNetwork(5, 1, {{2, 0.20, 0.10}, {3, 0.45, 0.15}, {4, 0.40, 0.05}, {5, 0.60, 0.10}},
                      {{1, 0.0, 1.06, 5.0, -5.0}, {2, 0.40, 1.04744, q_max, -5.0}},
                      {{1, 2, 0.02, 0.06, 0.030},
                       {1, 3, 0.08, 0.24, 0.025},
                       {2, 3, 0.06, 0.18, 0.020},
                       {2, 4, 0.06, 0.18, 0.020},
                       {2, 5, 0.04, 0.12, 0.015},
                       {3, 4, 0.01, 0.03, 0.010},
                       {4, 5, 0.08, 0.24, 0.025}});
}

// Runs `solve` on `net` and returns what it wrote on the console.
template <typename Solve>
std::string ConsoleOf(Solve solve, Network& net) {
  std::ostringstream screen;
  common::Console console(screen, false);
  solve(net, console);
  return screen.str();
}

inline int CountOf(const std::string& text, const std::string& word) {
  int count = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    ++count;
  }
  return count;
}

// The published solution of the 5-bus network, with the bus-2 generator
// holding its voltage and with it held at 20 Mvar.
struct FiveBusSolution {
  const char* name;
  Real q_max;            // per unit
  Real vmag[6], deg[6];  // per unit, degrees
  Real gen_mvar;         // bus-2 generator
  Real swing_mw, swing_mvar;
  const char* messages;  // limit messages expected on the console
};

inline const FiveBusSolution FIVE_BUS[] = {
    {"wide limits",
     5.0,
     {0, 1.06, 1.04744, 1.02418, 1.02357, 1.01794},
     {0, 0, -2.8064, -4.9970, -5.3291, -6.1503},
     30.0,
     129.59,
     -7.42,
     ""},
    {"held at 20 Mvar",
     0.20,
     {0, 1.06, 1.04249, 1.02033, 1.01946, 1.01312},
     {0, 0, -2.7279, -4.9572, -5.2880, -6.1073},
     20.0,
     129.61,
     2.85,
     " Gen 2 at max var limit\n"},
};

// `swing_tolerance` (MW and Mvar) allows for a stop rule that ends a run
// before its swing output has quite settled.
inline void ExpectFiveBusSolution(Network& net, const std::string& screen,
                                  const FiveBusSolution& want, Real swing_tolerance) {
  SCOPED_TRACE(want.name);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_NEAR(net.bus_v_polar[i].re, want.vmag[i], 0.001) << "bus " << i;
    EXPECT_NEAR(net.bus_v_polar[i].im * RAD_TO_DEG, want.deg[i], 0.05) << "bus " << i;
  }
  std::ostringstream report;
  PrintSolution(net, report);
  EXPECT_NEAR(BASE_MVA * net.gen_q[2], want.gen_mvar, 0.5);
  EXPECT_NEAR(BASE_MVA * net.gen_p[1], want.swing_mw, swing_tolerance);
  EXPECT_NEAR(BASE_MVA * net.gen_q[1], want.swing_mvar, swing_tolerance);
  if (want.q_max > 1) {
    EXPECT_EQ(net.bus_type[2], BUS_GENERATOR);
    EXPECT_EQ(net.bus_v_polar[2].re, 1.04744);  // the held magnitude, exactly
  } else {
    EXPECT_EQ(net.bus_type[2], BUS_AT_MAX_VARS);
    EXPECT_DOUBLE_EQ(net.q_sched[2], 0.20 - 0.10);  // the limit less the bus load
  }
  EXPECT_EQ(CountOf(screen, " Gen "), CountOf(want.messages, " Gen "));
  if (*want.messages != '\0') {
    EXPECT_NE(screen.find(want.messages), std::string::npos) << screen;
  }
}

// The progress blocks of a run's console output, in order (each from its
// line of asterisks up to the next one, limit messages included).
inline std::vector<std::string> ProgressBlocks(const std::string& screen) {
  const std::string stars(62, '*');
  std::vector<std::string> blocks;
  for (std::size_t at = screen.find(stars); at != std::string::npos;) {
    std::size_t next = screen.find(stars, at + 1);
    blocks.push_back(screen.substr(at, next == std::string::npos ? next : next - at));
    at = next;
  }
  return blocks;
}

// True when every largest change or mismatch printed in `block` is below
// `threshold`.
inline bool AllBelow(const std::string& block, Real threshold) {
  bool any = false;
  for (const char* label : {"Maximum change in the voltage is ", "The maximum P mismatch is ",
                            "The maximum Q mismatch is "}) {
    std::size_t at = block.find(label);
    if (at == std::string::npos) continue;
    any = true;
    if (std::stod(block.substr(at + std::string(label).size())) >= threshold) return false;
  }
  return any;
}

// The limit check runs first after the first block whose figures are all
// below `threshold`: the first limit message belongs to that block.
inline void ExpectFirstLimitMessageAfterFirstBlockBelow(const std::string& screen, Real threshold) {
  std::vector<std::string> blocks = ProgressBlocks(screen);
  std::size_t first_below = 0;
  while (first_below < blocks.size() && !AllBelow(blocks[first_below], threshold)) ++first_below;
  ASSERT_LT(first_below, blocks.size()) << screen;
  for (std::size_t b = 0; b < first_below; ++b) EXPECT_EQ(CountOf(blocks[b], " Gen "), 0) << b;
  EXPECT_GT(CountOf(blocks[first_below], " Gen "), 0) << blocks[first_below];
}

}  // namespace gridflow
