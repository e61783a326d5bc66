/*
 * Lays the solution out as fixed-width text in one pass over the branch ends. Generation and load
 * are summed beforehand, while losses and charging build up as each end's line is written, so the
 * totals can only be printed after the last end. Quantities stay in per unit until they are
 * printed, where BASE_MVA turns them into MW, Mvar and MVA.
 */
#include "gridflow/solution_report.h"

#include "common/number_format.h"
#include "common/report_line.h"
#include "gridflow/branch_flow.h"

namespace gridflow {

namespace {

// Blanks in front of a branch line's to-bus, under the bus line's columns.
constexpr int BRANCH_LINE_INDENT = 51;

struct Totals {
  Real mw_gen = 0, mvar_gen = 0, mw_load = 0, mvar_load = 0;
  Real i2r_losses = 0, i2x_losses = 0, charging = 0;
};

// The first generator (lowest number) at bus f, 0 when it has none.
int FirstGeneratorAt(const Network& net, int f) {
  for (int g = 1; g <= net.gen_count; ++g) {
    if (net.gen_bus[g] == f) return g;
  }
  // Records are numbered from 1, so 0 cannot be mistaken for a generator.
  return 0;
}

void WriteHeading(const Network& net, std::string_view file_name, std::ostream& out) {
  out << "\nLoad Flow Solution:\n\n";
  out << "file: " << file_name << "\n\n";
  out << net.title1 << "\n" << net.title2 << "\n\n";
  out << "From Volt.  Volt.   Mw      Mvar     Mw     Mvar   To    Mw      Mvar    Mva   \n";
  out << "Bus  Mag.   Angle   Load    Load     Gen.   Gen.   Bus   Flow    Flow    Flow  \n";
  out << "---- ------ ------ ------- ------- ------- ------- ---- ------- ------- -------\n";
}

void WriteBusLine(const Network& net, const LoadFlowRun& run, int f, common::ReportLine& line) {
  line << "\n"
       << common::Integer(f, 4) << " " << common::Fixed(run.bus_v_polar[f].re, 6, 4) << " "
       << common::Fixed(run.bus_v_polar[f].im * RAD_TO_DEG, 6, 3) << " "
       << common::Fixed(BASE_MVA * net.p_load[f], 7, 2) << " "
       << common::Fixed(BASE_MVA * net.q_load[f], 7, 2) << " ";
  // The swing bus passes this test too. A row without generation ends after the load columns.
  if (run.bus_type[f] != BUS_LOAD) {
    if (int g = FirstGeneratorAt(net, f); g != 0) {
      line << common::Fixed(BASE_MVA * net.gen_p[g], 7, 2) << " "
           << common::Fixed(BASE_MVA * run.gen_q[g], 7, 2) << " ";
    }
  }
  line.End();
}

// The line of branch end e; adds its losses and charging to the totals.
void WriteBranchLine(const Network& net, const LoadFlowRun& run, int e, Totals& totals,
                     common::ReportLine& line) {
  BranchEndFlow flow = ComputeBranchEndFlow(net, run, e);
  // A branch is visited once from each end, and the two visits together must add its loss once: r
  // = 0.1 with a squared series current of 0.05 gives 0.005 pu, printed as 0.50.
  totals.i2r_losses += flow.i2r_loss;
  totals.i2x_losses += flow.i2x_loss;
  totals.charging += flow.charging;
  // The indent equals the full width of a bus line: 35 characters up to the loads
  // (4+1+6+1+6+1+7+1+7+1) and 16 for the generation (7+1+7+1), 51 in all.
  line.Repeat(' ', BRANCH_LINE_INDENT);
  line << common::Integer(net.be_to[e], 4) << " " << common::Fixed(BASE_MVA * flow.p, 7, 2) << " "
       << common::Fixed(BASE_MVA * flow.q, 7, 2) << " " << common::Fixed(BASE_MVA * flow.mva, 7, 2);
  line.End();
}

void WriteTotal(const char* label, Real value, common::ReportLine& line) {
  line << label << common::Fixed(BASE_MVA * value, 7, 2);
  line.End();
}

}  // namespace

void PrintSolution(const Network& net, const LoadFlowRun& run, std::string_view file_name,
                   std::ostream& out) {
  Totals totals;
  for (int g = 1; g <= net.gen_count; ++g) {
    totals.mw_gen += net.gen_p[g];
    totals.mvar_gen += run.gen_q[g];
  }
  // Runs over the buses, not the printed lines, so the load of a bus that no branch touches is
  // still counted.
  for (int i = 1; i <= net.bus_count; ++i) {
    totals.mw_load += net.p_load[i];
    totals.mvar_load += net.q_load[i];
  }

  WriteHeading(net, file_name, out);
  common::ReportLine line(out);
  int current_bus = 0;
  for (int e = 1; e <= net.be_count; ++e) {
    // Relies on the ends being grouped by from-bus; a bus whose ends were scattered would get its
    // line again at each return. Starting from 0, which is no bus, makes the first end open a
    // line.
    if (net.be_from[e] != current_bus) {
      current_bus = net.be_from[e];
      WriteBusLine(net, run, current_bus, line);
    }
    WriteBranchLine(net, run, e, totals, line);
  }

  line << "\n\n";
  WriteTotal("  Mw gen                 = ", totals.mw_gen, line);
  WriteTotal("  Mvar gen               = ", totals.mvar_gen, line);
  WriteTotal("  Mw load                = ", totals.mw_load, line);
  WriteTotal("  Mvar load              = ", totals.mvar_load, line);
  WriteTotal("  Total I2R Mw losses    = ", totals.i2r_losses, line);
  WriteTotal("  Total I2X Mvar losses  = ", totals.i2x_losses, line);
  WriteTotal("  Total charging Mvar    = ", totals.charging, line);
}

}  // namespace gridflow
