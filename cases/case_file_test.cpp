/*
 * Runs ReadPowerCase on texts in memory and checks the case it fills and the findings it adds.
 * ReadText does the read and turns the findings into one string, so that a test compares line,
 * severity and wording at once. One test for each format reads a complete small case and compares
 * its values through a table of Field; the last test runs many short texts, accepted and refused,
 * each with its exact report. Card sets the fixed-column lines of the Common Data Format from
 * column numbers.
 */
#include "cases/case_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/line_splitter.h"

namespace cases {

namespace {

// Expected for Inf in a MATPOWER matrix and for a limit that the CDF cards have no columns for.
constexpr double INF = std::numeric_limits<double>::infinity();

struct Read {
  bool ok = false;
  PowerCase power_case;
  std::vector<common::Finding> findings;
  // Empty only when there are no findings at all: warnings and notes are written here too, so
  // comparing with "" rules them out as well.
  std::string report;  // "LINE: error: MESSAGE" a line
};

Read ReadText(const std::string& text) {
  common::LineSource source(text);
  Read r;
  r.ok = ReadPowerCase(source, r.power_case, r.findings);
  for (const common::Finding& f : r.findings) {
    const char* severity = f.severity == common::Severity::kError     ? "error"
                           : f.severity == common::Severity::kWarning ? "warning"
                                                                      : "note";
    r.report += std::to_string(f.line) + ": " + severity + ": " + f.message + "\n";
  }
  return r;
}

// One field of a record as read, and the value the case's text gives it.
struct Field {
  const char* what;
  double read;
  double given;
};

// All fields are checked by the same two lines below, so the trace with the field's name is what
// tells a reader of the test log which one failed.
void ExpectFields(const std::vector<Field>& fields) {
  for (const Field& f : fields) {
    SCOPED_TRACE(f.what);
    // Infinities are compared exactly: the difference of two equal infinities is NaN, so a
    // distance says nothing about them.
    if (std::isinf(f.given)) {
      EXPECT_EQ(f.read, f.given);
    } else {
      // The tolerance is relative above 1 and absolute below it: 19 allows 1.9e-11, while 0.01938
      // and 0 both allow 1e-12. The slack covers values that are computed from the text, such as
      // the CDF shunts.
      EXPECT_NEAR(f.read, f.given, 1e-12 * std::max(1.0, std::abs(f.given)));
    }
  }
}

// The values within a row mostly differ, so that a column read into the wrong field shows up.
TEST(ReadPowerCase, AMatpowerCaseGivesEveryFieldOfItsRows) {
  // The numbers at the right are the text's line numbers, which the "line" fields below expect.
  // Some rows end in a semicolon and some only at the line end; either must end the row.
  Read r = ReadText(
      "function mpc = two\n"                               // 1
      "mpc.baseMVA = 100;\n"                               // 2
      "mpc.bus = [\n"                                      // 3
      "  1 3 10 5 0.5 19 1 1.06 12.5 138 1 1.1 0.9;\n"     // 4
      "  7 2 0 0 0 0 1 1.045 -4.98 69 1 1.06 0.94\n"       // 5
      "];\n"                                               // 6
      "mpc.gen = [\n"                                      // 7
      "  1 232.4 -16.9 Inf -Inf 1.06 100 1 332.4 0;\n"     // 8
      "  7 40 42.4 50 -40 1.045 100 0 140 10;\n"           // 9
      "];\n"                                               // 10
      "mpc.branch = [\n"                                   // 11
      "  1 7 0.01938 0.05917 0.0528 120 130 140 0 0 1;\n"  // 12
      "  7 1 0 0.2 0 Inf 0 0 0.978 -3 0;\n"                // 13
      "];\n");                                             // 14
  // Ends the test with the findings printed when the read failed, as the values below would mean
  // little.
  ASSERT_TRUE(r.ok) << r.report;
  const PowerCase& c = r.power_case;
  // The sizes are asserted, not just expected, because the indexing below would run past the end
  // of a shorter vector.
  ASSERT_EQ(c.buses.size(), 2u);
  ASSERT_EQ(c.generators.size(), 2u);
  ASSERT_EQ(c.branches.size(), 2u);
  EXPECT_EQ(c.format, "MATPOWER case");
  // The title is the name after the equals sign in the function line.
  EXPECT_EQ(c.title, "two");
  EXPECT_EQ(c.buses[0].type, CaseBusType::kSwing);
  EXPECT_EQ(c.buses[1].type, CaseBusType::kGenerator);
  EXPECT_TRUE(c.buses[1].has_v_limits);
  EXPECT_TRUE(c.generators[0].in_service);
  // Status 0 is the eighth value of this generator's row and the eleventh of the second branch's
  // row. Such a record is marked out of service but still kept, which is why the sizes above count
  // it.
  EXPECT_FALSE(c.generators[1].in_service);
  EXPECT_TRUE(c.generators[1].has_q_limits);
  EXPECT_TRUE(c.branches[0].in_service);
  EXPECT_FALSE(c.branches[1].in_service);
  // b7 is the bus numbered 7 at index 1: bus numbers are not positions in the vector.
  const CaseBus &b1 = c.buses[0], &b7 = c.buses[1];
  const CaseGenerator &g1 = c.generators[0], &g7 = c.generators[1];
  const CaseBranch &l1 = c.branches[0], &l2 = c.branches[1];
  // A ratio of 0 must stay 0 as written, not become 1, and an Inf rating must stay infinite.
  // regulated_bus 0 means that the generator regulates its own bus.
  ExpectFields({
      {"base", c.base_mva, 100},
      {"base line", double(c.base_line), 2},
      {"bus line", double(b1.line), 4},
      {"bus number", double(b7.number), 7},
      {"Pd", b1.p_load, 10},
      {"Qd", b1.q_load, 5},
      {"Gs", b1.g_shunt, 0.5},
      {"Bs", b1.b_shunt, 19},
      {"Vm", b7.vm, 1.045},
      {"Va", b1.va, 12.5},
      {"Va", b7.va, -4.98},
      {"baseKV", b7.base_kv, 69},
      {"Vmax", b7.v_max, 1.06},
      {"Vmin", b7.v_min, 0.94},
      {"gen line", double(g7.line), 9},
      {"gen bus", double(g7.bus), 7},
      {"Pg", g1.p, 232.4},
      {"Qg", g1.q, -16.9},
      {"Qmax", g1.q_max, INF},
      {"Qmin", g1.q_min, -INF},
      {"Qmax", g7.q_max, 50},
      {"Qmin", g7.q_min, -40},
      {"Vg", g7.v_set, 1.045},
      {"Pmax", g1.p_max, 332.4},
      {"Pmin", g7.p_min, 10},
      {"own bus", double(g7.regulated_bus), 0},
      {"branch line", double(l2.line), 13},
      {"fbus", double(l2.from_bus), 7},
      {"tbus", double(l2.to_bus), 1},
      {"r", l1.r, 0.01938},
      {"x", l1.x, 0.05917},
      {"b", l1.b, 0.0528},
      {"rateA", l1.rate_a, 120},
      {"rateB", l1.rate_b, 130},
      {"rateC", l1.rate_c, 140},
      {"rateA", l2.rate_a, INF},
      {"ratio", l1.ratio, 0},
      {"ratio", l2.ratio, 0.978},
      {"angle", l2.shift, -3},
  });
}

// A CDF card: each text right-justified in its columns (from 1, both
// included), blanks elsewhere.
struct Put {
  // Columns count from 1, while positions in the string count from 0.
  int first, last;
  const char* text;
};
// Starts from 127 blanks, the last column that a bus card uses. For {28, 33, "1.060"} the five
// characters go in at position 33 - 5 = 28, which is columns 29 to 33. A text must not be longer
// than `last`, or the unsigned start wraps. Trailing blanks are cut, so a card without its last
// fields is a short line: the first branch card below ends at column 67, before the ratio's
// columns 77 to 82, and its ratio must read as 0.
std::string Card(const std::vector<Put>& fields) {
  std::string card(127, ' ');
  for (const Put& p : fields) {
    std::string text = p.text;
    // Right-justified: the text ends in column `last`.
    card.replace(static_cast<std::size_t>(p.last) - text.size(), text.size(), text);
  }
  while (!card.empty() && card.back() == ' ') card.pop_back();
  return card + "\n";
}

const std::string CDF_TITLE = " 01/01/99 HAND                  100.0  1999 W Three buses\n";

// The format has no generator cards of its own: the cards of buses 1 and 2 each give a bus and a
// generator with the same line number, while bus 3, of type 0, gives a bus only. The loss zones
// between the two sections must be passed over.
TEST(ReadPowerCase, ACdfCaseGivesEveryFieldOfItsCards) {
  // Bus 2 holds bus 3's voltage and leaves its var limits blank.
  std::string text = CDF_TITLE + "BUS DATA FOLLOWS                            3 ITEMS\n" +
                     Card({{1, 4, "1"},
                           {6, 9, "Hill"},
                           {25, 26, "3"},
                           {28, 33, "1.060"},
                           {34, 40, "12.5"},
                           {41, 49, "10.0"},
                           {50, 59, "5.0"},
                           {60, 67, "232.4"},
                           {68, 75, "-16.9"},
                           {77, 83, "138.0"},
                           {85, 90, "1.060"},
                           {91, 98, "50.0"},
                           {99, 106, "-40.0"},
                           {107, 114, "0.005"},
                           {115, 122, "0.19"},
                           {124, 127, "0"}}) +
                     Card({{1, 4, "2"},
                           {25, 26, "2"},
                           {28, 33, "1.045"},
                           {34, 40, "-4.98"},
                           {41, 49, "0"},
                           {50, 59, "0"},
                           {60, 67, "40.0"},
                           {68, 75, "42.4"},
                           {85, 90, "1.045"},
                           {107, 114, "0"},
                           {115, 122, "0"},
                           {124, 127, "3"}}) +
                     Card({{1, 4, "3"},
                           {25, 26, "0"},
                           {41, 49, "94.2"},
                           {50, 59, "19.0"},
                           {60, 67, "0"},
                           {68, 75, "0"},
                           {107, 114, "0"},
                           {115, 122, "0"}}) +
                     "-999\n"
                     "LOSS ZONES FOLLOWS                     1 ITEMS\n"
                     "  1 IEEE 14 BUS\n"
                     "-99\n"
                     "BRANCH DATA FOLLOWS                           2 ITEMS\n" +
                     Card({{1, 4, "1"},
                           {6, 9, "2"},
                           {19, 19, "0"},
                           {20, 29, "0.01938"},
                           {30, 40, "0.05917"},
                           {41, 50, "0.0528"},
                           {51, 55, "120"},
                           {57, 61, "130"},
                           {63, 67, "140"}}) +
                     Card({{1, 4, "2"},
                           {6, 9, "3"},
                           {19, 19, "1"},
                           {20, 29, "0"},
                           {30, 40, "0.2"},
                           {41, 50, "0"},
                           {77, 82, "0.978"},
                           {84, 90, "-3.0"}}) +
                     "-999\n" +
                     // Nothing after the branch data is read: not even a line too long.
                     std::string(common::MAX_LINE_LENGTH + 1, 'x') + "\nEND OF DATA\n";
  Read r = ReadText(text);
  ASSERT_TRUE(r.ok) << r.report;
  // Blank voltages and var limits are accepted without a warning, and the overlong line after the
  // branch data would appear here if it were read.
  EXPECT_EQ(r.report, "");
  const PowerCase& c = r.power_case;
  ASSERT_EQ(c.buses.size(), 3u);
  ASSERT_EQ(c.generators.size(), 2u);
  ASSERT_EQ(c.branches.size(), 2u);
  EXPECT_EQ(c.format, "IEEE Common Data Format");
  EXPECT_EQ(c.buses[0].name, "Hill");
  EXPECT_EQ(c.buses[0].type, CaseBusType::kSwing);
  EXPECT_EQ(c.buses[2].type, CaseBusType::kLoad);
  EXPECT_TRUE(c.generators[0].has_q_limits);
  // Blank var limits clear the flag, so that they are not taken for limits of 0.
  EXPECT_FALSE(c.generators[1].has_q_limits);
  const CaseBus &b1 = c.buses[0], &b2 = c.buses[1], &b3 = c.buses[2];
  const CaseGenerator &g1 = c.generators[0], &g2 = c.generators[1];
  const CaseBranch &l1 = c.branches[0], &l2 = c.branches[1];
  // The cards give shunts per unit and the case holds them on the base: 0.005 x 100 = 0.5 and 0.19
  // x 100 = 19. Bus 3's blank voltage becomes 1. Bus 2's generator regulates bus 3, named in its
  // card's last columns, and bus 1's 0 there means its own bus.
  ExpectFields({
      {"base", c.base_mva, 100},
      {"bus line", double(b2.line), 4},
      {"final voltage", b1.vm, 1.06},
      {"final angle", b1.va, 12.5},
      {"final angle", b2.va, -4.98},
      {"blank voltage", b3.vm, 1},
      {"base kV", b1.base_kv, 138},
      {"load MW", b3.p_load, 94.2},
      {"load Mvar", b3.q_load, 19},
      {"shunt G", b1.g_shunt, 0.5},
      {"shunt B", b1.b_shunt, 19},
      {"gen line", double(g2.line), 4},
      {"gen MW", g1.p, 232.4},
      {"gen Mvar", g1.q, -16.9},
      {"gen Mvar", g2.q, 42.4},
      {"Q max", g1.q_max, 50},
      {"Q min", g1.q_min, -40},
      {"desired", g2.v_set, 1.045},
      {"P max", g1.p_max, INF},
      {"P min", g1.p_min, -INF},
      {"own bus", double(g1.regulated_bus), 0},
      {"remote bus", double(g2.regulated_bus), 3},
      {"branch line", double(l2.line), 12},
      {"tap bus", double(l2.from_bus), 2},
      {"Z bus", double(l2.to_bus), 3},
      {"R", l1.r, 0.01938},
      {"X", l1.x, 0.05917},
      {"B", l1.b, 0.0528},
      {"rating 1", l1.rate_a, 120},
      {"rating 2", l1.rate_b, 130},
      {"rating 3", l1.rate_c, 140},
      {"ratio", l1.ratio, 0},
      {"ratio", l2.ratio, 0.978},
      {"angle", l2.shift, -3},
  });
}

const std::string BUSES =
    "mpc.bus = [\n"
    "  1 3 0 0 0 0 1 1 0 138 1 1.1 0.9;\n"
    "];\n";

TEST(ReadPowerCase, WhatEachFormatTakesAndRefuses) {
  // `ok` and `report` are separate because a read can succeed and still leave a note, as the
  // "nested field" row does.
  struct Row {
    const char* what;
    std::string text;
    bool ok;
    std::string report;
  };
  const std::string mpc = "mpc.baseMVA = 100;\n" + BUSES + "mpc.gen = [1 0 0 10 -10 1 100 1];\n";
  const std::string cdf_buses = CDF_TITLE + "BUS DATA FOLLOWS\n" +
                                Card({{1, 4, "1"},
                                      {25, 26, "3"},
                                      {28, 33, "1.0"},
                                      {41, 49, "0"},
                                      {50, 59, "0"},
                                      {60, 67, "0"},
                                      {68, 75, "0"},
                                      {85, 90, "1.0"},
                                      {107, 114, "0"},
                                      {115, 122, "0"}});
  // Several rows sit right at a limit: 1e9 is one more than the largest bus number, and the long
  // line is one character over although it is all blanks. "matrix numbers" gives 13 values, with a
  // comma parting +2 from 3e-1. A section without its -999 is reported at the card that interrupts
  // it, or at its own start when the file ends first. A function line inside a block comment does
  // not make the file a MATPOWER case.
  const Row rows[] = {
      {"block comment",
       "%{\n  a block of text, mpc.bus = 'x'\n  %{\n  nested\n  %}\n%}\n" + mpc +
           "mpc.branch = [];\n",
       true, ""},
      {"block comment alone", "%{\nfunction mpc = x\n%}\n", false,
       "0: error: neither an IEEE Common Data Format file (a title card, then BUS DATA FOLLOWS) "
       "nor a MATPOWER case file (mpc.bus = [...])\n"},
      {"nested field", mpc + "mpc.if.map = [\n  1 2;\n  3 4\n];\nmpc.branch = [];\n", true,
       "6: note: mpc.if.map: a field within a field, not read\n"},
      {"matrix numbers", mpc + "mpc.branch = [1 1 -.5 +2,3e-1 1E+2 0 0 0 0 0 1 -Inf];\n", true, ""},
      {"two points", mpc + "mpc.branch = [1 1 5.0.1];\n", false,
       "6: error: mpc.branch: '5.0.1' is not a number\n"},
      {"a sign alone", mpc + "mpc.branch = [1 -\n];\n", false,
       "6: error: mpc.branch: '-' is not a number\n"},
      {"file ends in a matrix", mpc + "mpc.branch = [\n 1 1 0 1 0 0 0 0 0 0 1", false,
       "6: error: mpc.branch: the file ends before the closing ]\n"},
      {"bus number bound", "mpc.baseMVA = 100;\nmpc.bus = [1e9 3 0 0 0 0 1 1 0 138 1 1.1 0.9];\n",
       false,
       "2: error: mpc.bus: bus_i 1000000000 is not a bus number (a whole number from 1 to "
       "999999999)\n"},
      {"cdf bus data without -999", cdf_buses + "BRANCH DATA FOLLOWS   1 ITEMS\n", false,
       "4: error: the bus data that start on line 2 have no -999 card before BRANCH DATA "
       "FOLLOWS\n"},
      {"cdf bus data at the end", cdf_buses, false,
       "2: error: the bus data that start here have no -999 card\n"},
      {"cdf branch data without -999",
       cdf_buses + "-999\nBRANCH DATA FOLLOWS\nLOSS ZONES FOLLOWS\n", false,
       "6: error: the branch data that start on line 5 have no -999 card before LOSS ZONES "
       "FOLLOWS\n"},
      {"cdf bus number bound", CDF_TITLE + "BUS DATA FOLLOWS\n" + Card({{1, 4, "0"}}), false,
       "3: error: bus number (columns 1-4) is 0: not a whole number from 1 to 9999\n"},
      {"empty", "", false, "0: error: empty file: not a case file\n"},
      {"line too long", "mpc.baseMVA = 100;\n" + std::string(common::MAX_LINE_LENGTH + 1, ' '),
       false, "2: error: line longer than 1048576 characters\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Read r = ReadText(row.text);
    EXPECT_EQ(r.ok, row.ok);
    // Compared whole, so an extra finding fails the row just as a missing one does.
    EXPECT_EQ(r.report, row.report);
  }
}

}  // namespace

}  // namespace cases
