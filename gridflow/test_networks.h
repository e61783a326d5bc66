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
#include "gridflow/gauss_seidel.h"
#include "gridflow/generator_outputs.h"
#include "gridflow/gridflow_state.h"
#include "gridflow/newton_raphson.h"
#include "gridflow/progress_blocks.h"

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

inline std::unique_ptr<GridflowState> BuildNetwork(int bus_count, int swing_bus,
                                                   std::initializer_list<TestLoad> loads,
                                                   std::initializer_list<TestGen> gens,
                                                   std::initializer_list<TestLine> lines) {
  auto st = std::make_unique<GridflowState>();
  st->data_file.input_file_name = "test.dat";
  st->net.title1 = "first title";
  st->net.title2 = "second title";
  st->net.bus_count = bus_count;
  st->net.swing_bus = swing_bus;
  for (int i = 1; i <= bus_count; ++i) {
    st->net.bus_name[i] = "Bus" + std::to_string(i);
    st->net.v_min[i] = 0.95;
    st->net.v_max[i] = 1.05;
  }
  for (const TestLoad& load : loads) {
    st->net.p_load[load.bus] = load.p;
    st->net.q_load[load.bus] = load.q;
  }
  for (const TestGen& gen : gens) {
    int g = ++st->net.gen_count;
    st->net.gen_bus[g] = gen.bus;
    st->net.gen_p[g] = gen.p;
    st->net.gen_v_sched[g] = gen.v;
    st->net.gen_q_max[g] = gen.q_max;
    st->net.gen_q_min[g] = gen.q_min;
  }
  BranchRecords records{};
  for (const TestLine& line : lines) {
    BranchRecord& record = records[++st->net.branch_count];
    record.from_bus = line.from;
    record.to_bus = line.to;
    record.r = line.r;
    record.x = line.x;
    record.charging = line.charging;
    record.mva_limit = 100;
    record.type_word = "LINE";
  }
  InitBusState(st->net, st->run);
  BuildBranchEndTable(st->net, records);
  BuildAdmittanceMatrix(st->net);
  return st;
}

// The 5-bus test network of Stagg and El-Abiad: swing bus 1 at 1.06 pu, a
// generator at bus 2 producing 40 MW and holding 1.04744 pu (the magnitude
// of the published solution), its upper reactive limit `q_max` per unit.
inline std::unique_ptr<GridflowState> FiveBusNetwork(Real q_max) {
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

// The solution runs as the main menu makes them: progress on `console`,
// then the line of a run that did not converge.
inline void RunGaussSeidel(GridflowState& st, common::Console& console) {
  ConsoleProgress progress(console);
  GaussSeidelOutcome outcome = GaussSeidelSolve(st.net, st.run, progress);
  WriteGaussSeidelEnd(outcome, st.run.iteration, console);
}
inline void RunNewtonRaphson(GridflowState& st, common::Console& console) {
  ConsoleProgress progress(console);
  NewtonRaphsonOutcome outcome = NewtonRaphsonSolve(st.net, st.run, st.nr_work, progress);
  WriteNewtonRaphsonEnd(outcome, st.run.iteration, console);
}

// A sink that keeps what a run told it, one text per call, so that a test
// can run a method without a console.
struct RecordingProgress final : LoadFlowProgress {
  std::vector<std::string> calls;
  void GaussSeidelSweep(int iteration, Real max_change, int max_change_bus) override {
    calls.push_back("sweep " + std::to_string(iteration) + " " + std::to_string(max_change) +
                    " bus " + std::to_string(max_change_bus));
  }
  void NewtonRaphsonIteration(int iteration, Real max_p, Real max_q) override {
    calls.push_back("iteration " + std::to_string(iteration) + " " + std::to_string(max_p) + " " +
                    std::to_string(max_q));
  }
  void GeneratorHeld(int generator, VarLimit limit) override {
    calls.push_back("gen " + std::to_string(generator) +
                    (limit == VarLimit::kMax ? " max" : " min"));
  }
};

// Runs `solve` on `st` and returns what it wrote on the console.
template <typename Solve>
std::string ConsoleOf(Solve solve, GridflowState& st) {
  std::ostringstream screen;
  common::Console console(screen, false);
  solve(st, console);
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
inline void ExpectFiveBusSolution(GridflowState& st, const std::string& screen,
                                  const FiveBusSolution& want, Real swing_tolerance) {
  SCOPED_TRACE(want.name);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_NEAR(st.run.bus_v_polar[i].re, want.vmag[i], 0.001) << "bus " << i;
    EXPECT_NEAR(st.run.bus_v_polar[i].im * RAD_TO_DEG, want.deg[i], 0.05) << "bus " << i;
  }
  ComputeGeneratorOutputs(st.net, st.run);
  EXPECT_NEAR(BASE_MVA * st.run.gen_q[2], want.gen_mvar, 0.5);
  EXPECT_NEAR(BASE_MVA * st.net.gen_p[1], want.swing_mw, swing_tolerance);
  EXPECT_NEAR(BASE_MVA * st.run.gen_q[1], want.swing_mvar, swing_tolerance);
  if (want.q_max > 1) {
    EXPECT_EQ(st.run.bus_type[2], BUS_GENERATOR);
    EXPECT_EQ(st.run.bus_v_polar[2].re, 1.04744);  // the held magnitude, exactly
  } else {
    EXPECT_EQ(st.run.bus_type[2], BUS_AT_MAX_VARS);
    EXPECT_DOUBLE_EQ(st.run.q_sched[2], 0.20 - 0.10);  // the limit less the bus load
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
