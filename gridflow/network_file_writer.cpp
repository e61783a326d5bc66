/*
 * Writes network records as text in the field order that ReadNetworkFile reads back.
 */
#include "gridflow/network_file_writer.h"

#include "cases/case_number.h"

namespace gridflow {

void WriteNetworkFile(const NetworkRecords& records, std::ostream& out) {
  out << records.title1 << "\n" << records.title2 << "\n";
  // The counts are the vector sizes, so they agree with the record lines below.
  out << records.buses.size() << "\n"
      << records.generators.size() << "\n"
      << records.branches.size() << "\n"
      << records.swing_bus << "\n";
  for (std::size_t i = 0; i < records.buses.size(); ++i) {
    const NetworkRecords::Bus& bus = records.buses[i];
    // A bus's number is its place plus one.
    out << i + 1 << " " << bus.name << " " << cases::NumberText(bus.p_load) << " "
        << cases::NumberText(bus.q_load) << " " << cases::NumberText(bus.v_min) << " "
        << cases::NumberText(bus.v_max) << "\n";
  }
  for (const NetworkRecords::Generator& gen : records.generators) {
    out << gen.bus << " " << cases::NumberText(gen.p) << " " << cases::NumberText(gen.v_sched)
        << " " << cases::NumberText(gen.q_max) << " " << cases::NumberText(gen.q_min) << "\n";
  }
  for (const NetworkRecords::Branch& branch : records.branches) {
    out << branch.from_bus << " " << branch.to_bus << " " << cases::NumberText(branch.r) << " "
        << cases::NumberText(branch.x) << " " << cases::NumberText(branch.charging) << " "
        << cases::NumberText(branch.mva_limit);
    if (branch.transformer) {
      // Exactly one blank must precede the type word: the reader skips one character and takes the
      // next four, so a second blank would turn TRAN into " TRA". The tap side is the from bus:
      // branch 2 to 5 gives "TRAN 2 5" and the ratio.
      out << " TRAN " << branch.from_bus << " " << branch.to_bus << " "
          << cases::NumberText(branch.tap_ratio);
    } else {
      out << " LINE";
    }
    out << "\n";
  }
}

}  // namespace gridflow
