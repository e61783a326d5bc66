/*
 * Runs FindBridges on small networks from a table. Each row's branches go into a power case,
 * BuildNetwork turns it into a Network, and the result must equal the row's list of flags, branch
 * by branch.
 */
#include "powerflow/bridges.h"

#include <gtest/gtest.h>

#include "powerflow/test_cases.h"

namespace powerflow {
namespace {

using namespace powerflow::test;

// Hand-drawn networks: which branches split them.
TEST(FindBridges, BranchesWhoseOutageSplitsTheNetwork) {
  struct Row {
    const char* what;
    std::vector<cases::CaseBranch> branches;
    // Same order and length as `branches`: a branch out of service keeps its place and is expected
    // false.
    std::vector<bool> bridges;
  } rows[] = {
      {"a chain", {Branch(1, 2, 0, 0.1, 0), Branch(2, 3, 0, 0.1, 0)}, {true, true}},
      {"a ring",
       {Branch(1, 2, 0, 0.1, 0), Branch(2, 3, 0, 0.1, 0), Branch(3, 1, 0, 0.1, 0)},
       {false, false, false}},
      {"parallel branches",
       {Branch(1, 2, 0, 0.1, 0), Branch(1, 2, 0, 0.2, 0), Branch(2, 3, 0, 0.1, 0)},
       {false, false, true}},
      {"a parallel branch out of service",
       {Branch(1, 2, 0, 0.1, 0), Branch(1, 2, 0, 0.2, 0, 0, 0, 0, false), Branch(2, 3, 0, 0.1, 0)},
       {true, false, true}},
      {"a ring with a spur",
       {Branch(1, 2, 0, 0.1, 0), Branch(2, 3, 0, 0.1, 0), Branch(3, 1, 0, 0.1, 0),
        Branch(3, 4, 0, 0.1, 0)},
       {false, false, false, true}},
      {"two rings joined by one branch",
       {Branch(1, 2, 0, 0.1, 0), Branch(2, 3, 0, 0.1, 0), Branch(3, 1, 0, 0.1, 0),
        Branch(3, 4, 0, 0.1, 0), Branch(4, 5, 0, 0.1, 0), Branch(5, 6, 0, 0.1, 0),
        Branch(6, 4, 0, 0.1, 0)},
       {false, false, false, true, false, false, false}},
  };
  for (const Row& row : rows) {
    cases::PowerCase c;
    c.base_mva = 100;
    // Every row gets six buses, enough for the largest drawing. In the smaller ones the spare
    // buses have no branch and add nothing to the result, which has an entry per branch.
    for (long b = 1; b <= 6; ++b) c.buses.push_back(Bus(b, b == 1 ? kRef : kPq));
    c.generators = {Gen(1, 0, 0, 100, -100, 1)};
    c.branches = row.branches;
    Network net;
    ModelError error;
    // A failed build ends the whole test, whereas a wrong answer below is reported with its row's
    // name and the loop goes on.
    ASSERT_TRUE(BuildNetwork(c, net, error)) << error.message;
    EXPECT_EQ(FindBridges(net), row.bridges) << row.what;
  }
}

}  // namespace
}  // namespace powerflow
