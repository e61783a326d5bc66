/*
 * Writes the held network data as a text report in four sections: heading and counts, buses,
 * generators, branches. PrintInputData calls one helper per section in that order, and they share
 * nothing but the network and the output stream. Each table helper writes its fixed headings
 * straight to the stream, then builds its rows through a ReportLine on that same stream. Only the
 * bus table needs the run state, for the bus types.
 */
#include "gridflow/input_report.h"

#include "common/number_format.h"
#include "common/report_line.h"

namespace gridflow {

namespace {

// A generator held at a reactive limit (types 2 and 3) falls through to GEN as well, so the word
// does not show whether a run has put it at a limit.
const char* TypeWord(std::uint8_t bus_type) {
  if (bus_type == BUS_LOAD) return "LOAD";
  if (bus_type == BUS_SWING) return "SWING";
  return "GEN";
}

void PrintCounts(const Network& net, std::string_view file_name, std::ostream& out) {
  out << "\nfile: " << file_name << "\n\n";
  out << net.title1 << "\n" << net.title2 << "\n\n";
  out << " Number of Buses = " << net.bus_count << "\n";
  out << " Number of Lines = " << net.branch_count << "\n";
  out << " Number of Generators = " << net.gen_count << "\n";
  out << " Number of Transformers = " << net.transformer_count << "\n";
  out << " Swing Bus at bus number " << net.swing_bus << "\n";
}

// Loads are held per unit and multiplied by BASE_MVA for the Mw and Mvar columns; the voltage
// limits are printed unscaled.
void PrintBuses(const Network& net, const LoadFlowRun& run, std::ostream& out) {
  out << "\n\nBus Data\n\n";
  out << "Bus                                       Voltage     Voltage     Bus  \n";
  out << "Number  Bus Name   Mw Load    Mvar Load   High Limit  Low limit   Type \n";
  out << "------  --------  ----------  ----------  ----------  ----------  -----\n";
  common::ReportLine line(out);
  for (int i = 1; i <= net.bus_count; ++i) {
    // The field widths repeat the dash groups of the heading (6, then 10 for each number), so a
    // changed width needs a changed heading. The name is written with no width, so the columns
    // after it line up only if it has eight characters.
    line << common::Integer(i, 6) << "  " << net.bus_name[i] << "  "
         << common::Fixed(BASE_MVA * net.p_load[i], 10, 5) << "  "
         << common::Fixed(BASE_MVA * net.q_load[i], 10, 5) << "  "
         << common::Fixed(net.v_max[i], 10, 5) << "  " << common::Fixed(net.v_min[i], 10, 5) << "  "
         << TypeWord(run.bus_type[i]);
    line.End();
  }
}

void PrintGenerators(const Network& net, std::ostream& out) {
  out << "\nGenerator Data \n\n";
  out << "Bus     Mw          Scheduled  High Mvar  Low MVar \n";
  out << "number  Generation  Voltage    Limit      Limit    \n";
  out << "------  ----------  ---------  ---------  ---------\n";
  common::ReportLine line(out);
  // Rows follow the generator number g, not the bus number; the first column is the bus that
  // generator g sits on.
  for (int g = 1; g <= net.gen_count; ++g) {
    line << common::Integer(net.gen_bus[g], 6) << "  " << common::Fixed(net.gen_p[g], 10, 5) << "  "
         << common::Fixed(net.gen_v_sched[g], 9, 4) << "  " << common::Fixed(net.gen_q_max[g], 9, 4)
         << "  " << common::Fixed(net.gen_q_min[g], 9, 4);
    line.End();
  }
}

void PrintBranches(const Network& net, std::ostream& out) {
  out << "\nBranch Data\n\n";
  out << "From  To    Branch  Branch  Line      Branch     Branch  Tap   Non-Tap  Tap   \n";
  out << "Bus   Bus     R       X     Charging  Mva Limit  Type    Bus   Bus      Ratio \n";
  out << "----  ----  ------  ------  --------  ---------  ------  ----  -------  ------\n";
  common::ReportLine line(out);
  for (int e = 1; e <= net.be_count; ++e) {
    // Only entries running from a lower to a higher bus number get a row: 2 to 5 is printed, 5 to
    // 2 is passed over.
    if (net.be_from[e] >= net.be_to[e]) continue;
    line << common::Integer(net.be_from[e], 4) << "  " << common::Integer(net.be_to[e], 4) << "  "
         << common::Fixed(net.be_r[e], 6, 4) << "  " << common::Fixed(net.be_x[e], 6, 4) << "  "
         << common::Fixed(net.be_charging[e], 8, 6) << "  "
         << common::Fixed(net.be_mva_limit[e], 9, 4) << "   " << net.be_type[e] << "  ";
    // be_tran is used as an index into the transformer tables only for TRAN entries; other
    // branches leave the tap columns empty.
    if (net.be_type[e] == "TRAN") {
      int k = net.be_tran[e];
      line << common::Integer(net.tran_tap_bus[k], 4) << common::Integer(net.tran_nontap_bus[k], 7)
           << common::Fixed(net.tran_ratio[k], 6, 4);
      line.End();
    }
    line.End();
  }
}

}  // namespace

void PrintInputData(const Network& net, const LoadFlowRun& run, std::string_view file_name,
                    std::ostream& out) {
  PrintCounts(net, file_name, out);
  PrintBuses(net, run, out);
  PrintGenerators(net, out);
  PrintBranches(net, out);
  out << "\n";
}

}  // namespace gridflow
