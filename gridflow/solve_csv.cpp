/*
 * Builds the three tables as strings in memory, with one loop for each over parallel arrays of the
 * network, the result and the totals that share an index. Powers are held in per unit and scaled
 * by the case's base MVA, and angles go from radians to degrees. A number brings its own leading
 * comma through Field, while flags and words need theirs written separately.
 */
#include "gridflow/solve_csv.h"

#include <cstddef>
#include <optional>

#include "gridflow/solve_numbers.h"

namespace gridflow {

namespace {

void Field(std::string& out, std::optional<Real> value) {
  out += ',';
  AppendNumber(out, value, "");
}

const char* Flag(bool value) { return value ? "true" : "false"; }

}  // namespace

SolutionCsv SolutionTables(const SolvedCase& solved) {
  const powerflow::Network& net = *solved.net;
  const powerflow::PowerFlowResult& r = *solved.result;
  const powerflow::SolutionTotals& t = *solved.totals;
  const Real base = net.base_mva;
  SolutionCsv csv;
  csv.buses = "bus,type,vm,va,p,q,islanded\n";
  for (std::size_t i = 0; i < net.bus_number.size(); ++i) {
    // One flag decides both the four numbers and the islanded column, so an unsolved bus keeps its
    // row with empty fields and true.
    const bool on = r.solved[i];
    csv.buses += std::to_string(net.bus_number[i]);
    csv.buses += ',';
    csv.buses += BusTypeName(r.kind[i]);
    Field(csv.buses, on ? std::optional<Real>(r.voltages.vm[i]) : std::nullopt);
    Field(csv.buses,
          on ? std::optional<Real>(r.voltages.va[i] * RADIANS_TO_DEGREES) : std::nullopt);
    Field(csv.buses, on ? std::optional<Real>(r.bus_power[i].real() * base) : std::nullopt);
    Field(csv.buses, on ? std::optional<Real>(r.bus_power[i].imag() * base) : std::nullopt);
    csv.buses += ',';
    csv.buses += Flag(!on);
    csv.buses += '\n';
  }
  csv.generators = "bus,in_service,pg,qg,at_limit\n";
  const powerflow::GeneratorSet& g = net.generators;
  for (std::size_t k = 0; k < g.bus.size(); ++k) {
    // The generator holds its bus as an index into the bus arrays, so the number to print has to
    // be looked up.
    csv.generators += std::to_string(net.bus_number[static_cast<std::size_t>(g.bus[k])]);
    csv.generators += ',';
    csv.generators += Flag(g.in_service[k]);
    Field(csv.generators, r.generator_power[k].real() * base);
    Field(csv.generators, r.generator_power[k].imag() * base);
    // The sign picks the word, and zero leaves the last field empty; each literal also ends the
    // row.
    csv.generators += t.at_limit[k] > 0 ? ",max\n" : t.at_limit[k] < 0 ? ",min\n" : ",\n";
  }
  csv.branches = "from,to,in_service,pf,qf,pt,qt,loading\n";
  const powerflow::BranchSet& br = net.branches;
  for (std::size_t k = 0; k < br.from.size(); ++k) {
    csv.branches += std::to_string(net.bus_number[static_cast<std::size_t>(br.from[k])]);
    csv.branches += ',';
    csv.branches += std::to_string(net.bus_number[static_cast<std::size_t>(br.to[k])]);
    csv.branches += ',';
    csv.branches += Flag(br.in_service[k]);
    Field(csv.branches, r.from_power[k].real() * base);
    Field(csv.branches, r.from_power[k].imag() * base);
    Field(csv.branches, r.to_power[k].real() * base);
    Field(csv.branches, r.to_power[k].imag() * base);
    // Written as it stands, without the base factor the four flows take.
    Field(csv.branches, t.loading[k]);
    csv.branches += '\n';
  }
  return csv;
}

}  // namespace gridflow
