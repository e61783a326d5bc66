/*
 * Writes the records as text in one pass from top to bottom: titles, counts, then buses,
 * generators and branches in the order their vectors hold them.
 */
#include "gridflow/network_file_writer.h"

#include "gridflow/case_number.h"

namespace gridflow {

void WriteNetworkFile(const NetworkRecords& records, std::ostream& out) {
  out << records.title1 << "\n" << records.title2 << "\n";
  // The counts come from the vectors themselves, so they agree with the number of lines written
  // below.
  out << records.buses.size() << "\n"
      << records.generators.size() << "\n"
      << records.branches.size() << "\n"
      << records.swing_bus << "\n";
  for (std::size_t i = 0; i < records.buses.size(); ++i) {
    const NetworkRecords::Bus& bus = records.buses[i];
    // The place plus one is the number generators and branches refer to, so reordering buses
    // changes what those records mean.
    out << i + 1 << " " << bus.name << " " << DataFileReal(bus.p_load) << " "
        << DataFileReal(bus.q_load) << " " << DataFileReal(bus.v_min) << " "
        << DataFileReal(bus.v_max) << "\n";
  }
  for (const NetworkRecords::Generator& gen : records.generators) {
    out << gen.bus << " " << DataFileReal(gen.p) << " " << DataFileReal(gen.v_sched) << " "
        << DataFileReal(gen.q_max) << " " << DataFileReal(gen.q_min) << "\n";
  }
  for (const NetworkRecords::Branch& branch : records.branches) {
    out << branch.from_bus << " " << branch.to_bus << " " << DataFileReal(branch.r) << " "
        << DataFileReal(branch.x) << " " << DataFileReal(branch.charging) << " "
        << DataFileReal(branch.mva_limit);
    if (branch.transformer) {
      // A branch from 4 to 2 goes on with TRAN 4 2 and its ratio.
      out << " TRAN " << branch.from_bus << " " << branch.to_bus << " "
          << DataFileReal(branch.tap_ratio);
    } else {
      out << " LINE";
    }
    out << "\n";
  }
}

}  // namespace gridflow
