#include "gridflow/newton_raphson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "gridflow/solution_report.h"
#include "gridflow/test_networks.h"

namespace {

// The published solution of the 5-bus network, with the bus-2 generator
// holding its voltage and with it held at 20 Mvar.
struct FiveBusSolution {
  const char* name;
  Real q_max;             // per unit
  Real vmag[6], deg[6];   // per unit, degrees
  Real gen_mvar;          // bus-2 generator
  Real swing_mw, swing_mvar;
  const char* messages;   // limit messages expected on the console
};

const FiveBusSolution FIVE_BUS[] = {
    {"wide limits", 5.0,
     {0, 1.06, 1.04744, 1.02418, 1.02357, 1.01794},
     {0, 0, -2.8064, -4.9970, -5.3291, -6.1503}, 30.0, 129.59, -7.42, ""},
    {"held at 20 Mvar", 0.20,
     {0, 1.06, 1.04249, 1.02033, 1.01946, 1.01312},
     {0, 0, -2.7279, -4.9572, -5.2880, -6.1073}, 20.0, 129.61, 2.85,
     " Gen 2 at max var limit\n"},
};

void ExpectFiveBusSolution(Network& net, const std::string& screen, const FiveBusSolution& want) {
  SCOPED_TRACE(want.name);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_NEAR(net.bus_v_polar[i].re, want.vmag[i], 0.001) << "bus " << i;
    EXPECT_NEAR(net.bus_v_polar[i].im * RAD_TO_DEG, want.deg[i], 0.05) << "bus " << i;
  }
  std::ostringstream report;
  PrintSolution(net, report);
  EXPECT_NEAR(BASE_MVA * net.gen_q[2], want.gen_mvar, 0.5);
  EXPECT_NEAR(BASE_MVA * net.gen_p[1], want.swing_mw, 0.5);
  EXPECT_NEAR(BASE_MVA * net.gen_q[1], want.swing_mvar, 0.5);
  EXPECT_EQ(CountOf(screen, " Gen "), CountOf(want.messages, " Gen "));
  if (*want.messages != '\0') EXPECT_NE(screen.find(want.messages), std::string::npos) << screen;
}

void Solve(Network& net, Console& console) { NewtonRaphsonSolve(net, console); }

TEST(NewtonRaphsonSolve, ReachesThePublishedFiveBusSolution) {
  for (const FiveBusSolution& want : FIVE_BUS) {
    auto net = FiveBusNetwork(want.q_max);
    std::string screen = ConsoleOf(Solve, *net);
    ExpectFiveBusSolution(*net, screen, want);
  }
}

}  // namespace
