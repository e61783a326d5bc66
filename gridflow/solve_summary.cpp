/*
 * Formats a solved case as text, in a short summary that closes with the limits passed, and in
 * full tables of buses, generators and branches. Both read the network, the result and the totals
 * through the pointers of SolvedCase, so all three must be set. Powers stay in pu until they are
 * printed, where base_mva scales them. Rows are found by index from 0, and the `number` lambdas
 * turn a bus index into the case's own bus number.
 */
#include "gridflow/solve_summary.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "common/diagnostics.h"
#include "gridflow/formatted_line.h"

namespace gridflow {

namespace {

// The explicit cast narrows a list's size to int, so a list must not hold more entries than an int
// can count.
int Count(std::size_t n) { return static_cast<int>(n); }

// The limits passed, counted on one line and then named one a line.
void WriteLimits(std::ostream& out, const SolvedCase& solved) {
  const powerflow::Network& net = *solved.net;
  const powerflow::PowerFlowResult& r = *solved.result;
  const powerflow::SolutionTotals& t = *solved.totals;
  const Real base = net.base_mva;
  const auto number = [&](int i) { return net.bus_number[static_cast<std::size_t>(i)]; };
  out << "limits: " << common::Counted(Count(t.buses_outside_limits.size()), "bus", "buses")
      << " outside V min..V max, "
      << common::Counted(Count(t.branches_over_rating.size()), "branch", "branches")
      << " above rate A, "
      << common::Counted(Count(t.generators_at_limit.size()), "generator", "generators")
      << " at or beyond a reactive limit\n";
  for (int i : t.buses_outside_limits) {
    const auto b = static_cast<std::size_t>(i);
    // The list holds just the buses outside their limits, so a bus that is not below V min is
    // taken to be above V max. With limits 0.9 and 1.1, a voltage of 0.88 prints as "below V min
    // 0.9000".
    const bool low = r.voltages.vm[b] < net.v_min[b];
    out << FormattedLine("  bus %ld: %.4f pu %s V %s %.4f\n", net.bus_number[b], r.voltages.vm[b],
                         low ? "below" : "above", low ? "min" : "max",
                         low ? net.v_min[b] : net.v_max[b]);
  }
  const powerflow::BranchSet& br = net.branches;
  for (int k : t.branches_over_rating) {
    const auto i = static_cast<std::size_t>(k);
    // The loading is read without a test for null, so a branch may stand in branches_over_rating
    // only if it has a loading, and hence a rating.
    out << FormattedLine("  branch %ld-%ld: %.1f %% of rate A %.1f MVA\n", number(br.from[i]),
                         number(br.to[i]), *t.loading[i], br.rate_a[i]);
  }
  const powerflow::GeneratorSet& g = net.generators;
  for (int k : t.generators_at_limit) {
    const auto i = static_cast<std::size_t>(k);
    // The sign of at_limit names the side: positive for Q max, negative for Q min.
    const bool at_max = t.at_limit[i] > 0;
    const Real q = r.generator_power[i].imag();
    const Real limit = at_max ? g.q_max[i] : g.q_min[i];
    // Without --q-limits a generator may stand beyond its limit.
    const bool beyond = std::abs(q - limit) > powerflow::AT_LIMIT_MARGIN;
    // The difference is tested in pu, before scaling, and picks the word. With a base of 100 MVA,
    // q at 3.2 pu and a maximum of 3.0, a difference above the margin prints "320.00 Mvar above
    // its Q max 300.00"; within the margin the word is "at".
    out << FormattedLine("  generator at bus %ld: %.2f Mvar %s its Q %s %.2f\n", number(g.bus[i]),
                         q * base,
                         !beyond  ? "at"
                         : at_max ? "above"
                                  : "below",
                         at_max ? "max" : "min", limit * base);
  }
}

}  // namespace

void WriteSolveSummary(std::ostream& out, const SolvedCase& solved) {
  const powerflow::Network& net = *solved.net;
  const powerflow::PowerFlowResult& r = *solved.result;
  const powerflow::SolutionTotals& t = *solved.totals;
  const Real base = net.base_mva;
  const auto number = [&](int i) { return net.bus_number[static_cast<std::size_t>(i)]; };
  out << solved.case_name << ": " << solved.format << ", "
      << common::Counted(t.buses, "bus", "buses") << ", "
      << common::Counted(t.generators, "generator", "generators") << ", "
      << common::Counted(t.branches, "branch", "branches") << " in service";
  if (t.islanded_buses > 0) {
    out << ", " << common::Counted(t.islanded_buses, "bus", "buses") << " islanded";
  }
  out << '\n';
  out << "method: " << solved.method << ", "
      << common::Counted(r.outcome.iterations, "iteration", "iterations");
  out << (solved.Converged() ? ", converged" : ", did not converge");
  // A negative worst_bus means there is no bus to name; passed to `number`, it would become a huge
  // index.
  if (r.outcome.worst_bus >= 0) {
    out << FormattedLine(": largest mismatch %.3g pu at bus %ld", r.outcome.max_mismatch,
                         number(r.outcome.worst_bus));
  }
  out << '\n';
  const auto row = [&](const char* what, powerflow::Complex s) {
    out << FormattedLine("%-10s %12.2f MW %12.2f Mvar\n", what, s.real() * base, s.imag() * base);
  };
  row("generation", t.generation);
  row("load", t.load);
  row("shunts", t.shunt);
  row("losses", t.losses);
  // Charging is a plain Mvar figure with no MW part. The empty 12-wide field and four spaces take
  // the place of the number and " MW ", which keeps the Mvar column aligned with the rows above.
  out << FormattedLine("%-10s %12s    %12.2f Mvar\n", "charging", "", t.charging * base);
  // This one test guards both indices, so highest_bus must be set whenever lowest_bus is.
  if (t.lowest_bus >= 0) {
    out << FormattedLine(
        "voltage: lowest %.4f pu at bus %ld, highest %.4f pu at bus %ld\n",
        r.voltages.vm[static_cast<std::size_t>(t.lowest_bus)], number(t.lowest_bus),
        r.voltages.vm[static_cast<std::size_t>(t.highest_bus)], number(t.highest_bus));
  }
  WriteLimits(out, solved);
}

void WriteSolveTables(std::ostream& out, const SolvedCase& solved) {
  const powerflow::Network& net = *solved.net;
  const powerflow::PowerFlowResult& r = *solved.result;
  const powerflow::SolutionTotals& t = *solved.totals;
  const Real base = net.base_mva;
  const auto number = [&](int i) { return net.bus_number[static_cast<std::size_t>(i)]; };
  out << "\nBUSES\n"
      << FormattedLine("%8s %-8s %8s %10s %12s %12s\n", "bus", "type", "Vm pu", "Va deg", "P MW",
                       "Q Mvar");
  for (std::size_t i = 0; i < net.bus_number.size(); ++i) {
    // A bus that was not solved has no voltage to show, so its row stops after "islanded" and the
    // numeric columns are skipped.
    if (!r.solved[i]) {
      out << FormattedLine("%8ld %-8s %8s\n", net.bus_number[i], BusTypeName(r.kind[i]),
                           "islanded");
      continue;
    }
    // Angles are kept in radians: 0.1 prints as 5.7296 degrees.
    out << FormattedLine("%8ld %-8s %8.4f %10.4f %12.3f %12.3f\n", net.bus_number[i],
                         BusTypeName(r.kind[i]), r.voltages.vm[i],
                         r.voltages.va[i] * RADIANS_TO_DEGREES, r.bus_power[i].real() * base,
                         r.bus_power[i].imag() * base);
  }
  out << "\nGENERATORS\n"
      << FormattedLine("%8s %-6s %12s %12s %6s\n", "bus", "status", "Pg MW", "Qg Mvar", "limit");
  const powerflow::GeneratorSet& g = net.generators;
  // Rows out of service are listed too, marked "off", so that the table matches the case row for
  // row.
  for (std::size_t k = 0; k < g.bus.size(); ++k) {
    out << FormattedLine("%8ld %-6s %12.3f %12.3f %6s\n", number(g.bus[k]),
                         g.in_service[k] ? "on" : "off", r.generator_power[k].real() * base,
                         r.generator_power[k].imag() * base,
                         t.at_limit[k] > 0   ? "max"
                         : t.at_limit[k] < 0 ? "min"
                                             : "");
  }
  out << "\nBRANCHES\n"
      << FormattedLine("%8s %8s %-6s %12s %12s %12s %12s %8s\n", "from", "to", "status", "Pf MW",
                       "Qf Mvar", "Pt MW", "Qt Mvar", "load %");
  const powerflow::BranchSet& br = net.branches;
  for (std::size_t k = 0; k < br.from.size(); ++k) {
    // The loading is formatted apart from the rest because a branch without one needs a blank text
    // field instead of a number; both forms are eight wide, so the column holds.
    std::string loading =
        t.loading[k] ? FormattedLine("%8.1f", *t.loading[k]) : FormattedLine("%8s", "");
    out << FormattedLine("%8ld %8ld %-6s %12.3f %12.3f %12.3f %12.3f ", number(br.from[k]),
                         number(br.to[k]), br.in_service[k] ? "on" : "off",
                         r.from_power[k].real() * base, r.from_power[k].imag() * base,
                         r.to_power[k].real() * base, r.to_power[k].imag() * base)
        << loading << '\n';
  }
}

}  // namespace gridflow
