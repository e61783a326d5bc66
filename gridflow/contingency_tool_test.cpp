/*
 * Tests the screening from end to end on a small network written as MATPOWER text. Screen puts the
 * case in a file, runs RunContingencies on it and collects the status, both streams and the CSV;
 * Lines and Fields split that text for the checks. The tests cover a full screening, a base case
 * without a solution, and a run limited to one shard.
 */
#include "gridflow/contingency_tool.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fixture_file.h"

namespace gridflow {

namespace {

struct ScreeningRun {
  int status = 0;
  std::string out, err, csv;
};

// The CSV is named after the fixture file, read back, and then removed so that no run leaves it
// behind. Progress is off, so `err` holds findings alone and can be compared with an empty string.
ScreeningRun Screen(const std::string& case_text, ContingencyRequest request) {
  const testing_support::FixtureFile file("ring", case_text);
  const std::string results = file.name() + ".csv";
  request.solve.case_path = file.name();
  request.results_path = results;
  std::ostringstream out, err;
  ScreeningRun r;
  r.status = RunContingencies(request, out, err, false);
  r.out = out.str();
  r.err = err.str();
  r.csv = testing_support::FileText(results);
  std::remove(results.c_str());
  return r;
}

// A ring of four buses fed at bus 1 (1.05 pu), bus 5 on a spur from bus 3;
// every branch z = 0.01 + j0.1 pu, 4-1 rated 150 MVA, the others 200.
std::string RingWithSpur(const std::string& load_at_5 = "20\t5") {
  // `load_at_5` fills two columns of bus 5, MW and Mvar, and so must contain the tab between them.
  return "function mpc = ring\n"
         "mpc.version = '2';\n"
         "mpc.baseMVA = 100;\n"
         "mpc.bus = [\n"
         "\t1\t3\t0\t0\t0\t0\t1\t1.05\t0\t230\t1\t1.1\t0.9;\n"
         "\t2\t1\t50\t10\t0\t0\t1\t1\t0\t230\t1\t1.1\t0.9;\n"
         "\t3\t1\t60\t15\t0\t0\t1\t1\t0\t230\t1\t1.1\t0.9;\n"
         "\t4\t1\t40\t10\t0\t0\t1\t1\t0\t230\t1\t1.1\t0.9;\n"
         "\t5\t1\t" +
         load_at_5 +
         "\t0\t0\t1\t1\t0\t230\t1\t1.1\t0.9;\n"
         "];\n"
         "mpc.gen = [\n"
         "\t1\t0\t0\t999\t-999\t1.05\t100\t1\t999\t0;\n"
         "];\n"
         "mpc.branch = [\n"
         "\t1\t2\t0.01\t0.1\t0\t200\t200\t200\t0\t0\t1\t-360\t360;\n"
         "\t2\t3\t0.01\t0.1\t0\t200\t200\t200\t0\t0\t1\t-360\t360;\n"
         "\t3\t4\t0.01\t0.1\t0\t200\t200\t200\t0\t0\t1\t-360\t360;\n"
         "\t4\t1\t0.01\t0.1\t0\t150\t150\t150\t0\t0\t1\t-360\t360;\n"
         "\t3\t5\t0.01\t0.1\t0\t200\t200\t200\t0\t0\t1\t-360\t360;\n"
         "];\n";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The fields of a CSV line.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::string::size_type start = 0;
  for (;;) {
    const auto comma = line.find(',', start);
    // At the last field `comma` is npos, and the length is then still large enough for substr to
    // take the rest of the line. Empty fields are kept: "a,,b" gives three, so the column
    // positions hold.
    fields.push_back(line.substr(start, comma - start));
    if (comma == std::string::npos) return fields;
    start = comma + 1;
  }
}

TEST(RunContingencies, TheRingWithASpur) {
  const ScreeningRun r = Screen(RingWithSpur(), {});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> csv = Lines(r.csv);
  // The header and one row for each of the five branches.
  ASSERT_EQ(csv.size(), 6u) << r.csv;
  EXPECT_EQ(csv[0] + "\n",
            "outage,from_bus,to_bus,status,iterations,min_vm,min_vm_bus,max_vm,max_vm_bus,"
            "max_loading,max_loading_from,max_loading_to,voltage_violations,overloads,"
            "islanded_buses,lost_load_mw\n");
  // 3-5 out: bus 5 and its 20 MW cut off, the ring solved.
  const std::vector<std::string> spur = Fields(csv[5]);
  ASSERT_EQ(spur.size(), 16u);
  EXPECT_EQ(spur[0], "5");
  EXPECT_EQ(spur[1] + "-" + spur[2], "3-5");
  EXPECT_EQ(spur[3], "islanded");
  EXPECT_EQ(spur[14], "1");
  // An exact comparison works here: 20 MW is 0.2 pu on the case's 100 MVA, and multiplying back
  // gives 20.
  EXPECT_EQ(std::stod(spur[15]), 20.0);
  // 1-2 out overloads 4-1 (137.28 % by a backward-forward sweep of the
  // feeder left) and takes three buses below 0.9 pu, the lowest bus 2.
  const std::vector<std::string> ring = Fields(csv[1]);
  // What remains is a feeder 1-4-3 with buses 2 and 5 beyond bus 3. Branch 4-1 then carries the
  // whole 170 MW of load and the losses on its rating of 150 MVA, and bus 2 is at the far end of
  // the feeder.
  EXPECT_EQ(ring[3], "converged");
  EXPECT_EQ(ring[6], "2");
  EXPECT_EQ(ring[10] + "-" + ring[11], "4-1");
  EXPECT_NEAR(std::stod(ring[9]), 137.2801, 1e-3);
  EXPECT_EQ(ring[12], "3");
  EXPECT_EQ(ring[13], "1");
  // 2-3 out leaves every figure within its limits.
  const std::vector<std::string> within = Fields(csv[2]);
  EXPECT_EQ(within[3], "converged");
  EXPECT_EQ(within[12] + "," + within[13] + "," + within[14], "0,0,0");

  // The summary: the counts, and 1-2 first among the lowest voltages.
  EXPECT_NE(r.out.find("outages: 5 screened: 4 converged, 1 islanded, 0 diverged\n"),
            std::string::npos)
      << r.out;
  const auto table = r.out.find("lowest voltage after an outage\n");
  ASSERT_NE(table, std::string::npos) << r.out;
  // Index 2 skips the title and the column heads. The 44 characters are the 37 of the outage
  // columns and the first 7 of the voltage column, which stops the comparison after two decimals.
  EXPECT_EQ(Lines(r.out.substr(table))[2].substr(0, 44),
            "       1        1        2  converged   0.86")
      << r.out;
}

TEST(RunContingencies, ABaseCaseThatDoesNotConvergeStopsTheScreening) {
  // 2000 MW at the end of the spur: no solution.
  const ScreeningRun r = Screen(RingWithSpur("2000\t500"), {});
  EXPECT_EQ(r.status, 1);
  // The text is matched only up to the mismatch, so the test does not depend on its value.
  EXPECT_NE(
      r.err.find(": error: the base case did not converge in 20 iterations, largest mismatch "),
      std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find(" pu at bus "), std::string::npos) << r.err;
  EXPECT_TRUE(r.err.ends_with(": no outage screened\n")) << r.err;
  // The run stops before the summary and the CSV are made, so both stay empty.
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.csv, "");
}

TEST(RunContingencies, AShardScreensEveryNthOutage) {
  ContingencyRequest request;
  // Counted from 0, the five outages have positions 0 to 4; shard 1 of 2 takes positions 1 and 3,
  // which are branch rows 2 and 4.
  request.shard = {1, 2};
  // More threads than the two outages to solve; the rows must still come out in branch order.
  request.threads = 3;
  const ScreeningRun r = Screen(RingWithSpur(), request);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> csv = Lines(r.csv);
  ASSERT_EQ(csv.size(), 3u) << r.csv;
  EXPECT_EQ(Fields(csv[1])[0], "2");
  EXPECT_EQ(Fields(csv[2])[0], "4");
  // The summary gives the shard's own count beside the total of 5.
  EXPECT_NE(r.out.find("outages: 2 screened of 5 (shard 1/2): "), std::string::npos) << r.out;
}

}  // namespace
}  // namespace gridflow
