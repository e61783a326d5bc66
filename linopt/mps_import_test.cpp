#include "linopt/mps_import.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/line_source.h"
#include "linopt/dual_simplex.h"
#include "linopt/dual_values.h"
#include "linopt/lp_file_writer.h"
#include "linopt/lp_run.h"
#include "linopt/mps_reader.h"
#include "linopt/problem_reader.h"
#include "linopt/simplex_run.h"
#include "tests/fixture_file.h"

namespace linopt {

namespace {

// The outcome of one import. The findings are kept whether or not the model converts, but `data`
// stays empty after a refusal, so a test has to assert `converted` before it compares `data`.
struct Imported {
  bool converted = false;
  std::string findings;  // as the report writes them
  std::string data;      // the data file written, when converted
};

// An MPS text through the reader, the fitting and the data-file writer, as
// --import takes it, for a model file named "m.mps".
Imported Import(const std::string& mps) {
  Imported result;
  std::vector<common::Finding> findings;
  MpsModel model;
  auto lp = std::make_unique<LpProblem>();
  ImportedProblem imported;
  common::LineSource source(mps);
  result.converted =
      ReadMps(source, model, findings) && FitMpsModel(model, "m.mps", *lp, imported, findings);
  std::ostringstream report;
  for (const common::Finding& f : findings) common::WriteFinding(report, "m.mps", f);
  result.findings = report.str();
  if (result.converted) {
    std::ostringstream data;
    WriteLpFile(data, *lp, imported.row_names);
    result.data = data.str();
  }
  return result;
}

// A record in the fixed columns 2-3, 5-12, 15-22, 25-36, 40-47, 50-61.
std::string Fixed(const std::vector<std::string>& fields) {
  // The same starts counted from 0, so column 5 is index 4 and column 25 is index 24.
  constexpr std::size_t START[] = {1, 4, 14, 24, 39, 49};
  std::string line;
  for (std::size_t f = 0; f < fields.size(); ++f) {
    // Pads with blanks up to the field's start: after {"", "X 2"} the line is 7 long and grows to
    // 14 before "ROW 1" is added. A field that ran past the next start would be cut here, so the
    // test's fields must fit their columns.
    line.resize(START[f], ' ');
    line += fields[f];
  }
  return line + "\n";
}

// Uses each supported section and each bound type at least once. The numbers behind the records
// are the lines the expected report refers to.
TEST(MpsImport, FreeFormatWithEverySection) {
  const Imported r = Import(
      "* a comment line\n"              // 1
      "NAME          SAMPLE\n"          // 2
      "OBJSENSE\n"                      // 3
      "    MAX\n"                       // 4
      "ROWS\n"                          // 5
      " N  PROFIT\n"                    // 6
      " L  CAP\n"                       // 7
      " G  DEMAND\n"                    // 8
      " E  BAL\n"                       // 9
      " L  LIM\n"                       // 10
      "COLUMNS\n"                       // 11
      "    A  PROFIT  3  CAP  1\n"      // 12
      "    A  DEMAND  1\n"              // 13
      "    B  PROFIT  2  CAP  1\n"      // 14
      "    B  BAL  1\n"                 // 15
      "    C  BAL  -1  LIM  1\n"        // 16
      "    D  LIM  1\n"                 // 17
      "    E  CAP  1\n"                 // 18
      "    F  DEMAND 1\n"               // 19
      "    G  PROFIT 1\n"               // 20
      "RHS\n"                           // 21
      "    RHS  PROFIT  -10  CAP  8\n"  // 22
      "    RHS  DEMAND  2   BAL  1\n"   // 23
      "    RHS  LIM  6\n"               // 24
      "RANGES\n"                        // 25
      "    RNG  LIM  4\n"               // 26
      "    RNG  BAL  -2\n"              // 27
      "BOUNDS\n"                        // 28
      " UP BND A 4\n"                   // 29
      " LO BND B 1\n"                   // 30
      " UP BND B 5\n"                   // 31
      " FX BND C 2\n"                   // 32
      " FR BND D\n"                     // 33
      " MI BND E\n"                     // 34
      " UP BND E 3\n"                   // 35
      " PL BND F\n"                     // 36
      " BV BND G\n"                     // 37
      "ENDATA\n");
  // An assertion that ends the test: without a conversion there is no data file to compare, and
  // the findings printed here tell why.
  ASSERT_TRUE(r.converted) << r.findings;
  // Maximised: the costs and the constant (10, minus the objective row's
  // right-hand side) change sign. BAL (= 1, range -2) stands for -1..1 and
  // LIM (<= 6, range 4) for 2..6. The free bounds get 1000 times the
  // largest right-hand side or bound, 8.
  EXPECT_EQ(r.data,
            "SAMPLE\n"
            "imported from m.mps\n"
            "7 6\n"
            "-3 -2 0 0 0 0 -1\n"
            "-10\n"
            "1 1 0 0 1 0 0 < 8   CAP\n"
            "1 0 0 0 0 1 0 > 2   DEMAND\n"
            "0 1 -1 0 0 0 0 > -1   BAL\n"
            "0 1 -1 0 0 0 0 < 1   BAL\n"
            "0 0 1 1 0 0 0 > 2   LIM\n"
            "0 0 1 1 0 0 0 < 6   LIM\n"
            "1 0 4 A\n"
            "2 1 5 B\n"
            "3 2 2 C\n"
            "4 -8000 8000 D\n"
            "5 -8000 3 E\n"
            "6 0 8000 F\n"
            "7 0 1 G\n");
  EXPECT_EQ(r.findings,
            "m.mps:4: note: OBJSENSE MAX: linopt minimises the negative of the objective, so its "
            "COST is the objective with its sign changed\n"
            "m.mps:20: warning: column 'G' is integer: linopt solves the model with it "
            "continuous\n"
            "m.mps:26: note: row 'LIM' with range 4 becomes two constraints: >= 2 and <= 6\n"
            "m.mps:27: note: row 'BAL' with range -2 becomes two constraints: >= -1 and <= 1\n"
            "m.mps:33: warning: column 'D' has no lower and no upper bound: -8000 and 8000 are "
            "put in place\n"
            "m.mps:34: warning: column 'E' has no lower bound: -8000 is put in place\n"
            "m.mps:36: warning: column 'F' has no upper bound: 8000 is put in place\n");
}

TEST(MpsImport, FixedFormatNamesWithBlanks) {
  const Imported r = Import(
      "NAME          FIXED\n"                             // 1
      "ROWS\n"                                            // 2
      " N  OBJ\n"                                         // 3
      + Fixed({"L", "ROW 1"})                             // 4
      + "COLUMNS\n"                                       // 5
      + Fixed({"", "X 1", "OBJ", "1.5", "ROW 1", "2.0"})  // 6
      + Fixed({"", "X 2", "ROW 1", "1.0"})                // 7
      + "RHS\n"                                           // 8
      + Fixed({"", "RHS", "ROW 1", "10.0"})               // 9
      + "BOUNDS\n"                                        // 10
      + Fixed({"UP", "BND", "X 1", "4.0"})                // 11
      + "ENDATA\n");
  ASSERT_TRUE(r.converted) << r.findings;
  EXPECT_EQ(r.data,
            "FIXED\n"
            "imported from m.mps\n"
            "2 1\n"
            "1.5 0\n"
            "0\n"
            "2 1 < 10   ROW 1\n"
            "1 0 4 X 1\n"
            "2 0 10000 X 2\n");
  EXPECT_EQ(r.findings,
            "m.mps:7: warning: column 'X 2' has no upper bound: 10000 is put in place\n");
}

TEST(MpsImport, SmallerChangesAreNamed) {
  // The constant, a second N row, a second RHS set, an equality range of 0,
  // a negative upper bound on a default lower bound, and the comments
  // --export-mps writes for the titles and descriptions.
  const Imported r = Import(
      "* title: First title\n"        // 1
      "* title:   second title\n"     // 2
      "* column Y:   the y column\n"  // 3
      "NAME\n"                        // 4
      "ROWS\n"                        // 5
      " N COST\n"                     // 6
      " N OTHER\n"                    // 7
      " E EQ\n"                       // 8
      "COLUMNS\n"                     // 9
      " Y COST 2 OTHER 5\n"           // 10
      " Y EQ 1\n"                     // 11
      " Z EQ 1e-3\n"                  // 12
      "RHS\n"                         // 13
      " RHS COST 2.5\n"               // 14
      " RHS EQ .5\n"                  // 15
      " RHS2 EQ 7\n"                  // 16
      "RANGES\n"                      // 17
      " R EQ 0\n"                     // 18
      "BOUNDS\n"                      // 19
      " UP B Y 1\n"                   // 20
      " UP B Z -4\n"                  // 21
      " LO B Z -5\n"                  // 22
      "ENDATA\n"
      "anything after ENDATA is not read\n");
  ASSERT_TRUE(r.converted) << r.findings;
  EXPECT_EQ(r.data,
            "First title\n"
            "  second title\n"
            "2 1\n"
            "2 0\n"
            "-2.5\n"
            "1 0.001 = 0.5   EQ\n"
            "1 0 1   the y column\n"
            "2 -5 -4 Z\n");
  EXPECT_EQ(r.findings,
            "m.mps:7: note: row 'OTHER' of type N is not the objective (the first N row): left "
            "out\n"
            "m.mps:16: warning: RHS set 'RHS2' ignored: only the first set, 'RHS', is read\n"
            "m.mps:18: note: row 'EQ' with range 0 becomes one = constraint\n"
            "m.mps:21: warning: negative upper bound on column 'Z' with the default lower bound "
            "0: the lower bound is taken as minus infinity\n");
}

TEST(MpsImport, CapacitiesRefusedWithTheCounts) {
  struct Case {
    int rows;
    int columns;
    bool ranges;
    std::string error;      // empty: converted
    bool infinite = false;  // the right-hand side of row 1 is plus infinity
  };
  const Case cases[] = {
      {20, 30, false, ""},
      // Leaving the row out does not bring back coefficients of a file
      // beyond the capacities.
      {21, 1, false,
       "m.mps: error: 21 constraints and 1 column: linopt holds at most 20 "
       "constraints, and at most 50 columns and constraints together\n",
       true},
      {21, 1, false,
       "m.mps: error: 21 constraints and 1 column: linopt holds at most 20 "
       "constraints, and at most 50 columns and constraints together\n"},
      {20, 31, false,
       "m.mps: error: 20 constraints and 31 columns: linopt holds at most 20 "
       "constraints, and at most 50 columns and constraints together\n"},
      // Each range row is two constraints.
      {11, 1, true,
       "m.mps: error: 22 constraints and 1 column: linopt holds at most 20 "
       "constraints, and at most 50 columns and constraints together\n"},
      {10, 30, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " rows, " + std::to_string(c.columns) + " columns");
    std::string mps = "ROWS\n N OBJ\n";
    for (int i = 1; i <= c.rows; ++i) mps += " L R" + std::to_string(i) + "\n";
    mps += "COLUMNS\n";
    for (int j = 1; j <= c.columns; ++j) mps += " X" + std::to_string(j) + " R1 1\n";
    mps += c.infinite ? "RHS\n R1 1E30\n" : "RHS\n R1 10\n";
    if (c.ranges) {
      mps += "RANGES\n";
      for (int i = 1; i <= c.rows; ++i) mps += " R" + std::to_string(i) + " 5\n";
    }
    mps += "BOUNDS\n";
    for (int j = 1; j <= c.columns; ++j) mps += " UP BND X" + std::to_string(j) + " 1\n";
    mps += "ENDATA\n";
    const Imported r = Import(mps);
    EXPECT_EQ(r.converted, c.error.empty());
    if (!c.error.empty()) {
      EXPECT_EQ(r.findings, c.error);
    } else if (c.ranges) {
      // Appended: g++ 12 warns falsely (-Wrestrict) on "text" + string.
      std::string counts(1, '\n');
      counts.append(std::to_string(c.columns)).append(" ").append(std::to_string(2 * c.rows));
      counts.push_back('\n');
      EXPECT_NE(r.data.find(counts), std::string::npos) << r.data;
    }
  }
}

TEST(MpsImport, MalformedModelsStopAtTheirLine) {
  const std::string head = "NAME T\nROWS\n N OBJ\n L R1\nCOLUMNS\n X R1 1\n";  // lines 1-6
  struct Case {
    std::string mps;
    std::string finding;
  };
  const Case cases[] = {
      {"NAME T\nFOO\n", "m.mps:2: error: unknown section 'FOO'"},
      {"NAME T\nQUADOBJ\n",
       "m.mps:2: error: section QUADOBJ is not supported: linopt solves linear programmes only"},
      {"ROWS\nNAME T\n", "m.mps:2: error: section NAME is out of order"},
      {"ROWS\n N A\nROWS\n", "m.mps:3: error: section ROWS is out of order"},
      {" N OBJ\n", "m.mps:1: error: data record outside the sections that hold data"},
      {"OBJSENSE\n UP\n", "m.mps:2: error: objective sense 'UP' is not MIN or MAX"},
      {"ROWS\n X R1\n", "m.mps:2: error: row type 'X' is not N, L, G or E"},
      {"ROWS\n N\n", "m.mps:2: error: a ROWS record is a type and a name"},
      {"ROWS\n L R1\n G R1\n", "m.mps:3: error: row 'R1' is given twice"},
      // A name's control characters would act on the terminal.
      {"ROWS\n L R\x1b[2J1\n G R\x1b[2J1\n", "m.mps:3: error: row 'R\\x1B[2J1' is given twice"},
      {head + " X R2 1\n", "m.mps:7: error: unknown row 'R2'"},
      {head + " X R1\n",
       "m.mps:7: error: a COLUMNS record is a column, a row and a value, and optionally a "
       "second row and value"},
      {head + " Y OBJ 1,5\n", "m.mps:7: error: '1,5' is not a number"},
      {head + " Y OBJ inf\n", "m.mps:7: error: 'inf' is not a number"},
      {head + " Y OBJ 1e39\n",
       "m.mps:7: error: value 1e39 is beyond linopt's largest number, 1.7E38"},
      // Beyond a double: still a number, and too large.
      {head + " Y OBJ -1E400\n",
       "m.mps:7: error: value -1E400 is beyond linopt's largest number, 1.7E38"},
      {head + " X R1 2\n", "m.mps:7: error: row 'R1' is given twice for column 'X'"},
      {head + " Y OBJ 1\n X OBJ 1\n",
       "m.mps:8: error: column 'X' is given again after other columns"},
      {head + " M 'MARKER' 'SOSORG'\n", "m.mps:7: error: unknown marker 'SOSORG'"},
      {head + "RHS\n RHS R1 1\n RHS R1 2\n",
       "m.mps:9: error: the right-hand side of row 'R1' is given twice"},
      {head + "RHS\n RHS\n",
       "m.mps:8: error: an RHS record is an optional set name, a row and a value, and "
       "optionally a second row and value"},
      {head + "RANGES\n RNG R1 1\n RNG R1 2\n",
       "m.mps:9: error: the range of row 'R1' is given twice"},
      {head + "BOUNDS\n XX BND X 3\n",
       "m.mps:8: error: bound type 'XX' is not UP, LO, FX, FR, MI, PL, BV, LI or UI"},
      {head + "BOUNDS\n UP BND W 3\n", "m.mps:8: error: unknown column 'W'"},
      {head + "BOUNDS\n UP BND X\n", "m.mps:8: error: unknown column 'BND'"},
      {head + "BOUNDS\n LO X\n", "m.mps:8: error: a BOUNDS record of type LO needs a value"},
      {head + "BOUNDS\n UP BND X four\n", "m.mps:8: error: 'four' is not a number"},
      // A column the method would have to hold at or beyond its slack bound.
      {head + "BOUNDS\n LO BND X 2e9\n",
       "m.mps:8: error: LO bound 2e9 of column 'X' is 1.0E9 or more, beyond linopt's slack "
       "bound: the method cannot hold the column there"},
      {head + "BOUNDS\n UI BND X -1E12\n",
       "m.mps:8: error: UI bound -1E12 of column 'X' is -1.0E9 or less, beyond linopt's slack "
       "bound: the method cannot hold the column there"},
      // An infinite right-hand side that no value meets (1E20 and more is
      // infinite).
      {head + "RHS\n RHS R1 -1E20\nENDATA\n",
       "m.mps:8: error: row 'R1' of type L has a right-hand side of minus infinity: no values "
       "meet it"},
      {"ROWS\n N OBJ\n E R1\nCOLUMNS\n X R1 1\nRHS\n RHS R1 1E400\nENDATA\n",
       "m.mps:7: error: row 'R1' of type E has an infinite right-hand side: no values meet it"},
      {head + "BOUNDS\n LO BND X 5\n UP BND X 3\nENDATA\n",
       "m.mps:9: error: column 'X' has lower bound 5 above its upper bound 3"},
      {head + "BOUNDS\n LO BND X -5\n UP BND X -1e30\nENDATA\n",
       "m.mps:9: error: column 'X' has an upper bound of minus infinity"},
      {head + "BOUNDS\n LO BND X Inf\nENDATA\n",
       "m.mps:8: error: column 'X' has a lower bound of plus infinity"},
      {head, "m.mps:6: error: the file ends without ENDATA"},
      {"", "m.mps: error: the file ends without ENDATA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mps);
    const Imported r = Import(c.mps);
    EXPECT_FALSE(r.converted);
    EXPECT_EQ(r.findings, c.finding + "\n");
  }
}

TEST(MpsImport, InfiniteBoundsStayWellBelowTheSlackBound) {
  // 1000 times the largest right-hand side would be 1E9; the room left below
  // a tenth of the slack bound 1.0E9 by the row (coefficients 3 and 1, the
  // finite bound 2 of X) is (1E8 - 1E6 - 3*2) / 1 = 98999994, rounded down
  // to two digits.
  const Imported r = Import(
      "ROWS\n N OBJ\n L R1\nCOLUMNS\n X R1 3\n Y OBJ -1 R1 1\nRHS\n RHS R1 1000000\n"
      "BOUNDS\n UP BND X 2\nENDATA\n");
  ASSERT_TRUE(r.converted) << r.findings;
  // Y is the second column, hence the leading 2. Searching for the line with its line breaks
  // leaves the rest of the data file unchecked.
  EXPECT_NE(r.data.find("\n2 0 98000000 Y\n"), std::string::npos) << r.data;
  EXPECT_EQ(r.findings,
            "m.mps:6: warning: column 'Y' has no upper bound: 98000000 is put in place\n");

  // With a right-hand side of 2E7 that room, (1E8 - 2E7) / 1, is less than
  // 10 times the model's values: one more warning says so.
  const Imported cramped =
      Import("ROWS\n N OBJ\n L R1\nCOLUMNS\n Y OBJ -1 R1 1\nRHS\n RHS R1 2e7\nENDATA\n");
  // Here 8E7 lies below 10 times 2E7, which is 2E8. In the model above 9.8E7 lies well over 10
  // times 1E6, so it gets no such warning.
  ASSERT_TRUE(cramped.converted) << cramped.findings;
  EXPECT_NE(cramped.data.find("\n1 0 80000000 Y\n"), std::string::npos) << cramped.data;
  EXPECT_EQ(cramped.findings,
            "m.mps:5: warning: column 'Y' has no upper bound: 80000000 is put in place\n"
            "m.mps: warning: the model's values leave little room below linopt's slack bound "
            "1.0E9: a solution may reach the bounds put in place of infinite ones\n");
}

// The data file written, read and run as the dialog runs it.
struct DialogRun {
  bool read = false;
  LpOutcome outcome = LpOutcome::kInfeasible;
  Real objective = 0;
  DualValues duals;
};

DialogRun RunDataFile(const std::string& data) {
  const testing_support::FixtureFile file("solve", data);
  auto problem = std::make_unique<LpProblem>();
  DialogRun result;
  result.read = !ReadProblemFileCaptured(file.name(), *problem).failed;
  if (!result.read) return result;
  auto run = std::make_unique<LpRun>();
  SetupStartingBasis(*problem, *run);
  std::ostringstream progress;
  result.outcome = RunSimplex(*run, SimplexSettings{}, progress);
  result.objective = ObjectiveValue(*run);
  result.duals = ComputeDuals(*run);
  return result;
}

// Models whose bounds are missing, infinite, beyond the method or of the
// integer kinds, imported and run: the optimum is the model's own, worked
// out by hand, or the findings say why it cannot be.
TEST(MpsImport, ImportedModelsSolveToTheModelsOptimum) {
  struct Case {
    const char* name;
    std::string mps;
    std::string findings;
    LpOutcome outcome;
    Real objective;
    std::vector<Real> prices = {};  // of the constraints, when checked
  };
  const Case cases[] = {
      // kw <= 2000 mw, mw <= 1, minimise -kw: kw = 2000 (1000 times the
      // right-hand side, 1000, would cut it off). mw <= 1 bounds mw, and
      // then the first row bounds kw by 2000: 1000 times that, kept within
      // the room 1E8 / 2001 the first row leaves, is 49000.
      {"kilowatts of megawatts",
       "ROWS\n N COST\n L CONV\n L CAP\nCOLUMNS\n KW COST -1 CONV 1\n"
       " MW CONV -2000 CAP 1\nRHS\n RHS CAP 1\nENDATA\n",
       "m.mps:6: warning: column 'KW' has no upper bound: 49000 is put in place\n"
       "m.mps:7: warning: column 'MW' has no upper bound: 49000 is put in place\n",
       LpOutcome::kOptimal,
       -2000,
       // No bound put in place takes the prices: a unit more of CONV's room
       // is a kW, of CAP a MW, 2000 kW.
       {-1, -2000}},
      // A free total cost tc = 5000 x1 + 7000 x2 with x1 + x2 >= 1: 5000.
      // Infeasible with the first bounds, 1000; widened to the widest the
      // row leaves, 1E8 / 12001 rounded down.
      {"free total cost",
       "ROWS\n N OBJ\n E TOTAL\n G DEMAND\nCOLUMNS\n TC OBJ 1 TOTAL 1\n"
       " X1 TOTAL -5000 DEMAND 1\n X2 TOTAL -7000 DEMAND 1\nRHS\n RHS DEMAND 1\n"
       "BOUNDS\n FR BND TC\nENDATA\n",
       "m.mps:7: warning: column 'X1' has no upper bound: 8300 is put in place\n"
       "m.mps:8: warning: column 'X2' has no upper bound: 8300 is put in place\n"
       "m.mps:12: warning: column 'TC' has no lower and no upper bound: -8300 and 8300 are put "
       "in place\n",
       LpOutcome::kOptimal,
       5000,
       {1, 5000}},
      // LI and UI are LO and UP: minimise -x + y, x + y <= 10, x <= 4,
      // y >= 2: -2.
      {"integer bounds",
       "ROWS\n N OBJ\n L CAP\nCOLUMNS\n X OBJ -1 CAP 1\n Y OBJ 1 CAP 1\nRHS\n RHS CAP 10\n"
       "BOUNDS\n UI BND X 4\n LI BND Y 2\n UI BND Y 8\nENDATA\n",
       "m.mps:5: warning: column 'X' is integer: linopt solves the model with it continuous\n"
       "m.mps:6: warning: column 'Y' is integer: linopt solves the model with it continuous\n",
       LpOutcome::kOptimal, -2},
      // A bound beyond a double is no bound: minimise -x, x <= 5: -5.
      {"bound beyond a double",
       "ROWS\n N OBJ\n L LIM\nCOLUMNS\n X OBJ -1 LIM 1\nRHS\n RHS LIM 5\n"
       "BOUNDS\n UP BND X 1E400\nENDATA\n",
       "m.mps:9: warning: column 'X' has no upper bound: 5000 is put in place\n",
       LpOutcome::kOptimal, -5},
      // A bound beyond the slack bound is no bound either: minimise -x,
      // 1E-7 x <= 1: -1E7. A wide bound leaves the row's start 1E-7 x off
      // by more than its coefficient can mend (below the tolerance 1E-6):
      // the bound the row implies, 1E7, is put in place.
      {"bound beyond the slack bound",
       "ROWS\n N OBJ\n L CAP\nCOLUMNS\n X OBJ -1 CAP 1E-7\nRHS\n RHS CAP 1\n"
       "BOUNDS\n UP BND X 1E19\nENDATA\n",
       "m.mps:9: warning: UP bound 1E19 of column 'X' is 1.0E9 or more, beyond linopt's slack "
       "bound: it is taken as no bound\n"
       "m.mps:9: note: column 'X' has no upper bound: 10000000 (implied by its rows) is put in "
       "place\n",
       LpOutcome::kOptimal, -1E7},
      // Right-hand sides that bound nothing are left out: minimise -x,
      // x <= 1E30, x >= -1E30, x <= 3: -3.
      {"infinite right-hand sides",
       "ROWS\n N OBJ\n L CAP\n G LOW\n L LIM\nCOLUMNS\n X OBJ -1 CAP 1\n X LOW 1 LIM 1\n"
       "RHS\n RHS CAP 1E30 LOW -1e20\n RHS LIM 3\nENDATA\n",
       "m.mps:7: warning: column 'X' has no upper bound: 3000 is put in place\n"
       "m.mps:10: warning: row 'CAP' of type L has a right-hand side of plus infinity: it is no "
       "constraint and is left out\n"
       "m.mps:10: warning: row 'LOW' of type G has a right-hand side of minus infinity: it is "
       "no constraint and is left out\n",
       LpOutcome::kOptimal, -3},
      // Right-hand sides that the bounds keep more than the slack bound
      // away bound nothing, and are left out, since linopt would call the
      // model infeasible: minimise -x, x <= 1E12, x >= -2E9, x <= 5: -5.
      {"right-hand sides beyond the slack bound",
       "ROWS\n N OBJ\n L HUGE\n G DEEP\nCOLUMNS\n X OBJ -1 HUGE 1\n X DEEP 1\nRHS\n"
       " RHS HUGE 1E12\n RHS DEEP -2E9\nBOUNDS\n UP BND X 5\nENDATA\n",
       "m.mps:9: warning: row 'HUGE' of type L: its columns' bounds keep it at most 5, more than "
       "linopt's slack bound 1.0E9 inside its right-hand side 1000000000000: it bounds nothing "
       "and is left out\n"
       "m.mps:10: warning: row 'DEEP' of type G: its columns' bounds keep it at least 0, more "
       "than linopt's slack bound 1.0E9 inside its right-hand side -2000000000: it bounds "
       "nothing and is left out\n",
       LpOutcome::kOptimal, -5},
      // A right-hand side beyond the slack bound that a bound put in place
      // keeps: minimise -x, x <= 1E12, x <= 5 is -5, but the slack of the
      // first row cannot come below 1E9, so linopt finds no point; the row
      // is named.
      {"right-hand side beyond the slack bound kept",
       "ROWS\n N OBJ\n L HUGE\n L CAP\nCOLUMNS\n X OBJ -1 HUGE 1\n X CAP 1\nRHS\n"
       " RHS HUGE 1E12 CAP 5\nENDATA\n",
       "m.mps:6: warning: column 'X' has no upper bound: 100000000 is put in place, the widest "
       "within linopt's slack bound, and linopt finds the model infeasible within the bounds "
       "put in place\n"
       "m.mps:9: warning: row 'HUGE' of type L: its right-hand side 1000000000000 is 1.0E9 or "
       "more in magnitude, linopt's slack bound: linopt may find the model infeasible, or an "
       "optimum the model does not have\n"
       "m.mps: warning: the model's values leave little room below linopt's slack bound 1.0E9: "
       "a solution may reach the bounds put in place of infinite ones\n",
       LpOutcome::kInfeasible, 0},
      // Minimise -x with nothing on x: it runs to the widest bound, 1E8.
      {"unbounded", "ROWS\n N OBJ\nCOLUMNS\n X OBJ -1\nENDATA\n",
       "m.mps:4: warning: column 'X' has no upper bound: 100000000 is put in place, the widest "
       "within linopt's slack bound, and the optimum stops at a bound put in place: the model "
       "appears unbounded in 'X'\n",
       LpOutcome::kOptimal, -1E8},
      // x - y >= 5 and x - y <= 3: infeasible however wide the bounds;
      // the widest the rows leave is (1E8 - 5) / 2, rounded down.
      {"infeasible",
       "ROWS\n N OBJ\n G LOW\n L HIGH\nCOLUMNS\n X LOW 1 HIGH 1\n"
       " Y LOW -1 HIGH -1\nRHS\n RHS LOW 5 HIGH 3\nENDATA\n",
       "m.mps:6: warning: column 'X' has no upper bound: 49000000 is put in place, the widest "
       "within linopt's slack bound, and linopt finds the model infeasible within the "
       "bounds put in place\n"
       "m.mps:7: warning: column 'Y' has no upper bound: 49000000 is put in place, the widest "
       "within linopt's slack bound, and linopt finds the model infeasible within the "
       "bounds put in place\n",
       LpOutcome::kInfeasible, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Imported r = Import(c.mps);
    ASSERT_TRUE(r.converted) << r.findings;
    EXPECT_EQ(r.findings, c.findings);
    const DialogRun run = RunDataFile(r.data);
    ASSERT_TRUE(run.read) << r.data;
    EXPECT_EQ(run.outcome, c.outcome) << r.data;
    if (c.outcome == LpOutcome::kOptimal) {
      EXPECT_NEAR(run.objective, c.objective, 1E-9 * std::fabs(c.objective)) << r.data;
    }
    for (std::size_t i = 0; i < c.prices.size(); ++i) {
      EXPECT_NEAR(run.duals.price[i + 1], c.prices[i], 1E-9 * std::fabs(c.prices[i])) << i + 1;
    }
  }
}

TEST(MpsImport, Numbers) {
  struct Case {
    const char* text;
    bool valid;
    Real value;
  };
  const Case cases[] = {
      {"5", true, 5},     {"+5", true, 5},     {"-2.5", true, -2.5}, {".5", true, 0.5},
      {"5.", true, 5},    {"1E3", true, 1000}, {"1e-3", true, 1e-3}, {"-.25e1", true, -2.5},
      {"", false, 0},     {"-", false, 0},     {"+-5", false, 0},    {"1,5", false, 0},
      {"inf", false, 0},  {"nan", false, 0},   {"1e999", false, 0},  {"5x", false, 0},
      {"0x10", false, 0}, {"1d3", false, 0},   {"1e-999", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Real value = -99;
    EXPECT_EQ(ParseMpsNumber(c.text, value), c.valid);
    EXPECT_EQ(value, c.valid ? c.value : -99);
  }
}

}  // namespace

}  // namespace linopt
