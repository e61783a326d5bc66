/*
 * Writes the screened outages as CSV text, one row for each result in the order given. Internal
 * indexes become the case's bus numbers, and figures that do not exist become empty fields, so
 * that each row keeps the header's 16 columns.
 */
#include "gridflow/contingency_csv.h"

#include <cstddef>

#include "gridflow/solve_numbers.h"

namespace gridflow {

const char* const OUTAGE_CSV_HEADER =
    "outage,from_bus,to_bus,status,iterations,min_vm,min_vm_bus,max_vm,max_vm_bus,max_loading,"
    "max_loading_from,max_loading_to,voltage_violations,overloads,islanded_buses,lost_load_mw\n";

std::string OutageCsv(const ScreenedCase& screened) {
  const powerflow::Network& net = *screened.net;
  const auto bus = [&](int i) {
    return std::to_string(net.bus_number[static_cast<std::size_t>(i)]);
  };
  std::string csv = OUTAGE_CSV_HEADER;
  for (const powerflow::OutageResult& r : *screened.outages) {
    const auto k = static_cast<std::size_t>(r.branch);
    // Branch indexes start at 0, the rows of the case at 1.
    csv += std::to_string(r.branch + 1);
    csv += ',' + bus(net.branches.from[k]) + ',' + bus(net.branches.to[k]) + ',';
    csv += OutageStatusName(r.status);
    csv += ',' + std::to_string(r.iterations) + ',';
    const powerflow::OperatingFigures& f = r.figures;
    // A negative bus index means there are no figures to write.
    if (r.status != powerflow::OutageStatus::kDiverged && f.min_vm_bus >= 0) {
      AppendNumber(csv, f.min_vm);
      csv += ',' + bus(f.min_vm_bus) + ',';
      AppendNumber(csv, f.max_vm);
      csv += ',' + bus(f.max_vm_bus) + ',';
      if (f.max_loading) {
        const auto b = static_cast<std::size_t>(f.max_loading_branch);
        AppendNumber(csv, f.max_loading);
        csv += ',' + bus(net.branches.from[b]) + ',' + bus(net.branches.to[b]);
      } else {
        // Two commas leave three fields empty: the loading and both ends of its branch.
        csv += ",,";
      }
      csv += ',' + std::to_string(f.voltage_violations) + ',' + std::to_string(f.overloads);
    } else {
      // Eight commas leave nine fields empty, min_vm to overloads; the next append adds the comma
      // that closes the last.
      csv += ",,,,,,,,";
    }
    csv += ',' + std::to_string(r.islanded_buses) + ',';
    AppendNumber(csv, r.lost_load * net.base_mva);
    csv += '\n';
  }
  return csv;
}

}  // namespace gridflow
