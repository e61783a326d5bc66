/*
 * Builds the text summary of an N-1 screening. OutageSummary writes the base case's figures,
 * counts the outages by status, and then adds two tables, each filled from the list that Worst
 * ranks by its own comparison. Figures and OutageColumns turn indexes into the case's bus numbers
 * through BusNumber. The tables hold pointers into the screened results, so nothing is copied and
 * those results must outlive the call.
 */
#include "gridflow/contingency_summary.h"

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <vector>

#include "common/diagnostics.h"
#include "gridflow/formatted_line.h"

namespace gridflow {

namespace {

using powerflow::OutageResult;
using powerflow::OutageStatus;

long BusNumber(const powerflow::Network& net, int i) {
  return net.bus_number[static_cast<std::size_t>(i)];
}

// "0.9512 pu at bus 5, highest 1.0500 pu at bus 1; highest loading 60.1 % on
// 4-1 (or: no branch has a rating); 0 buses outside their limits, 0 overloads".
std::string Figures(const powerflow::Network& net, const powerflow::OperatingFigures& f) {
  // Both voltage bus indexes must be valid here, since BusNumber casts them without a test and a
  // negative one would index far outside the table.
  std::string text =
      FormattedLine("  lowest voltage %.4f pu at bus %ld, highest %.4f pu at bus %ld", f.min_vm,
                    BusNumber(net, f.min_vm_bus), f.max_vm, BusNumber(net, f.max_vm_bus)) +
      '\n';
  if (f.max_loading) {
    const auto k = static_cast<std::size_t>(f.max_loading_branch);
    text +=
        FormattedLine("  highest loading %.1f %% on branch %ld-%ld", *f.max_loading,
                      BusNumber(net, net.branches.from[k]), BusNumber(net, net.branches.to[k])) +
        '\n';
  } else {
    text += "  no branch has a rating\n";
  }
  text += "  " + common::Counted(f.voltage_violations, "bus", "buses") +
          " outside their voltage limits, " + common::Counted(f.overloads, "branch", "branches") +
          " above their rating\n";
  return text;
}

std::string OutageColumns(const powerflow::Network& net, const OutageResult& r) {
  const auto k = static_cast<std::size_t>(r.branch);
  // The widths match the column heads in OutageSummary. The row start takes 37 characters, with
  // the status padded to 9, the length of "converged"; a change here must be made in both heading
  // lines too.
  return FormattedLine("%8d %8ld %8ld  %-9s", r.branch + 1, BusNumber(net, net.branches.from[k]),
                       BusNumber(net, net.branches.to[k]), OutageStatusName(r.status));
}

// The outages that were solved, ordered by `worse` (stable: the earlier
// outage first on a tie), at most WORST_OUTAGES of them.
template <typename Worse>
std::vector<const OutageResult*> Worst(const std::vector<OutageResult>& outages, Worse worse) {
  std::vector<const OutageResult*> solved;
  for (const OutageResult& r : outages) {
    // A diverged outage, or one without a lowest-voltage bus, has no figures to rank, so it is
    // left out of both tables and appears only in the counts.
    if (r.status != OutageStatus::kDiverged && r.figures.min_vm_bus >= 0) solved.push_back(&r);
  }
  std::stable_sort(solved.begin(), solved.end(),
                   [&](const OutageResult* a, const OutageResult* b) { return worse(*a, *b); });
  // Cut only after sorting, so that the worst outages are the ones kept.
  if (solved.size() > static_cast<std::size_t>(WORST_OUTAGES)) solved.resize(WORST_OUTAGES);
  return solved;
}

}  // namespace

std::string OutageSummary(const ScreenedCase& screened) {
  const powerflow::Network& net = *screened.net;
  const std::vector<OutageResult>& outages = *screened.outages;
  std::string text = screened.case_name + ": N-1 screening by " + screened.method + "\n";
  text += "base case: converged in " +
          common::Counted(screened.base_iterations, "iteration", "iterations") + "\n";
  text += Figures(net, screened.base);

  int converged = 0, islanded = 0, diverged = 0;
  for (const OutageResult& r : outages) {
    converged += r.status == OutageStatus::kConverged ? 1 : 0;
    islanded += r.status == OutageStatus::kIslanded ? 1 : 0;
    diverged += r.status == OutageStatus::kDiverged ? 1 : 0;
  }
  text += "outages: " + std::to_string(outages.size()) + " screened";
  // A run split into shards also states the full number of outages, since its counts cover just
  // its own part.
  if (screened.shard.count > 1) {
    text += " of " + std::to_string(screened.outage_count) + " (shard " +
            std::to_string(screened.shard.index) + "/" + std::to_string(screened.shard.count) + ")";
  }
  text += ": " + std::to_string(converged) + " converged, " + std::to_string(islanded) +
          " islanded, " + std::to_string(diverged) + " diverged\n";

  const std::vector<const OutageResult*> by_voltage =
      Worst(outages, [](const OutageResult& a, const OutageResult& b) {
        // Ascending order: the lowest voltage is the worst and comes first.
        return a.figures.min_vm < b.figures.min_vm;
      });
  if (!by_voltage.empty()) {
    text += "\nlowest voltage after an outage\n";
    text += "  outage     from       to  status      min vm   at bus\n";
    for (const OutageResult* r : by_voltage) {
      text +=
          OutageColumns(net, *r) +
          FormattedLine("  %7.4f %8ld", r->figures.min_vm, BusNumber(net, r->figures.min_vm_bus)) +
          '\n';
    }
  }
  const std::vector<const OutageResult*> by_loading =
      Worst(outages, [](const OutageResult& a, const OutageResult& b) {
        // An outage without a loading counts as -1, below any real percentage, and so sorts to the
        // end. Loadings of 137.3, none and 60.1 are ordered 137.3, 60.1, none.
        const powerflow::Real la = a.figures.max_loading.value_or(-1);
        const powerflow::Real lb = b.figures.max_loading.value_or(-1);
        return la > lb;
      });
  // The first entry has the highest loading, so if it has none, no other entry has one and the
  // table is omitted.
  if (!by_loading.empty() && by_loading.front()->figures.max_loading) {
    text += "\nhighest loading after an outage\n";
    text += "  outage     from       to  status     loading %   branch\n";
    for (const OutageResult* r : by_loading) {
      // Entries without a loading are all at the end, so the first one met ends the table.
      if (!r->figures.max_loading) break;
      const auto k = static_cast<std::size_t>(r->figures.max_loading_branch);
      text +=
          OutageColumns(net, *r) +
          FormattedLine("  %9.1f   %ld-%ld", *r->figures.max_loading,
                        BusNumber(net, net.branches.from[k]), BusNumber(net, net.branches.to[k])) +
          '\n';
    }
  }
  return text;
}

}  // namespace gridflow
