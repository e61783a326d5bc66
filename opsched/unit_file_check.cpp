/*
 * Runs the reader on a file and turns the outcome into findings tied to the file's physical lines.
 * The reader gives only a counter and a message, so the file is scanned a second time for its
 * layout, which supplies the true line and the text of each item. CheckUnitFile sends a failed
 * read to ReaderFailure and a completed one to Warnings. The value checks run only when the layout
 * shows no short line, since otherwise the values are not those meant for their fields.
 */
#include "opsched/unit_file_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string_view>

#include "common/console.h"
#include "common/quoted_text.h"
#include "common/reader_message.h"
#include "opsched/commitment_study.h"
#include "opsched/opsched_state.h"
#include "opsched/unit_data_reader.h"
#include "opsched/unit_file_layout.h"

namespace opsched {

namespace {

using common::Finding;
using common::Severity;

std::string Number(Real value) { return common::FindingNumber(value); }

std::string UnitName(int u) { return "unit " + std::to_string(u); }

// Why the line the reader reports, `reported`, is not the line where it
// stopped: it counts one line per record line and per load.
std::string ReportedLine(const UnitFileLayout& layout, int reported, int line) {
  // An empty result tells the caller that the two line numbers agree and there is nothing to add.
  if (reported == line) return {};
  std::string text = "opsched reports it as line " + std::to_string(reported);
  if (layout.failed_in_loads) text += ", counting one line per load";
  return text;
}

std::vector<Finding> ReaderFailure(const std::string& path, int reported, const std::string& said) {
  // The counter is still 0 only when the file was not opened, so there are no lines to scan.
  if (reported == 0) return {common::CannotOpenFinding(said)};
  const UnitFileLayout layout = ScanUnitFileLayout(path);
  const std::string quoted = "(\"" + said + "\")";
  if (!layout.failure) {
    // Nothing in the lines explains it (a read error).
    return {{reported, Severity::kError, "the reader stopped here " + quoted}};
  }
  const Finding& failure = *layout.failure;
  const std::string as_reported = ReportedLine(layout, reported, failure.line);
  std::vector<Finding> findings;
  if (layout.mistake && layout.mistake->line < failure.line) {
    // The short line behind it comes first; the reader's stop is a note.
    findings.push_back(*layout.mistake);
    // Hints stay directly behind the error they explain, even if they name an earlier line;
    // findings about a failed read are not sorted by line.
    findings.insert(findings.end(), layout.hints.begin(), layout.hints.end());
    findings.push_back({failure.line, Severity::kNote,
                        failure.message + ": the reader stopped here " + quoted +
                            (as_reported.empty() ? "" : ", " + as_reported)});
    return findings;
  }
  // Here the mistake, if there is one, is not on an earlier line than the stop, so one finding
  // covers both. The mistake is preferred because it describes the line as a whole.
  Finding error = common::WithReaderMessage(layout.mistake ? *layout.mistake : failure, said,
                                            "opsched", reported);
  if (reported != error.line && layout.failed_in_loads)
    error.message += ", counting one line per load";
  findings.push_back(error);
  findings.insert(findings.end(), layout.hints.begin(), layout.hints.end());
  return findings;
}

// A minimum time beyond this many periods is out of any study's reach
// (8 periods at most), whole or not.
constexpr Real MAX_COUNTED_PERIODS = 1.0e9;

// The smallest whole number of periods of `hours` that the search takes as
// `minimum` hours (counter times period length, compared as it compares);
// 0 beyond MAX_COUNTED_PERIODS.
Real PeriodsFor(int minimum, Real hours) {
  const Real ratio = minimum / hours;
  // Written as a negation so that a ratio that is not a number is rejected as well. A minimum of 3
  // hours with periods of 1e-30 hours gives 3e30 and returns 0.
  if (!(ratio <= MAX_COUNTED_PERIODS)) return 0;
  // The rounded-up ratio is only a first guess. The loops move it until MinimumTimeServed holds
  // for this count and not for one less, so rounding in the division cannot make the warning
  // disagree with the search. For 4 hours and periods of 2.5 the ratio 1.6 gives 2.
  Real periods = std::ceil(ratio);
  while (periods > 0 && MinimumTimeServed(periods - 1, hours, minimum)) periods -= 1;
  while (!MinimumTimeServed(periods, hours, minimum)) periods += 1;
  return periods;
}

void UnitWarnings(const UnitData& st, const UnitFileLayout& layout, int u,
                  std::vector<Finding>& out) {
  // The item texts are quoted as typed in the file and indexed in reading order: 0 and 1 are the
  // MW limits, 2 to 5 the heat rate and costs, 6 and 7 the minimum times. The loops below depend
  // on this order through 2 + k and 6 + k.
  const auto& item = layout.unit_item[u];
  const int line_b = layout.unit_line[u][1];
  const int line_c = layout.unit_line[u][2];
  const int line_d = layout.unit_line[u][3];
  const std::string unit = UnitName(u);
  if (st.min_mw[u] > st.max_mw[u]) {
    out.push_back({line_b, Severity::kWarning,
                   "min_mw of " + unit + " (" + item[0] + ") is above its max_mw (" + item[1] +
                       "): no state with this unit can carry a load"});
  }
  const Real values[] = {st.inc_hr[u], st.no_load_cost[u], st.start_cost[u], st.fuel_cost[u]};
  const char* names[] = {"inc_hr", "no_load_cost", "start_cost", "fuel_cost"};
  for (int k = 0; k < 4; ++k) {
    if (values[k] < 0) {
      out.push_back({k == 0 ? line_b : line_c, Severity::kWarning,
                     std::string(names[k]) + " of " + unit + " is negative (" + item[2 + k] + ")"});
    }
  }
  const int minima[] = {st.min_up[u], st.min_down[u]};
  const char* holds[] = {"on", "off"};
  for (int k = 0; k < 2; ++k) {
    // A minimum of zero or less holds nothing, and a period length of zero or less must not reach
    // the division in PeriodsFor.
    if (minima[k] <= 0 || st.period_hours <= 0) continue;
    const Real periods = PeriodsFor(minima[k], st.period_hours);
    // No warning when the count is out of reach or the periods fit exactly. With 2-hour periods a
    // minimum of 4 hours gives 2 * 2 = 4 and passes, while 3 hours gives 2 periods, or 4 hours,
    // and is reported.
    if (periods == 0 || periods * st.period_hours == minima[k]) continue;
    out.push_back({line_d, Severity::kWarning,
                   std::string(k == 0 ? "min_up" : "min_down") + " of " + unit + " is " +
                       item[6 + k] + " hours, not a whole number of periods of " +
                       layout.period_hours_item + " hours: it holds the unit " + holds[k] +
                       " for " + Number(periods) + " periods (" +
                       Number(periods * st.period_hours) + " hours)"});
  }
  if (st.init_status[u] == 0) {
    out.push_back({line_d, Severity::kWarning,
                   "init_status of " + unit +
                       " is 0: opsched counts the unit as off for the initial state but as on "
                       "for its up and down times; write k for on for the last k periods, -k "
                       "for off"});
  }
}

void LoadWarnings(const UnitData& st, const UnitFileLayout& layout, std::vector<Finding>& out) {
  Real all_max = 0;
  // Starting from unit 1 is valid because the reader refuses a unit count below 1.
  Real least_min = st.min_mw[1];
  for (int u = 1; u <= st.unit_count; ++u) {
    all_max += st.max_mw[u];
    least_min = std::min(least_min, st.min_mw[u]);
  }
  for (int p = 1; p <= st.period_count; ++p) {
    const Real load = st.load[p];
    const std::string period =
        "the load of period " + std::to_string(p) + " (" + layout.load_item[p] + ")";
    // Equality counts as out of reach on both sides: with maxima of 10 and 8 a load of 18 is
    // reported, and with a smallest minimum of 2 so is a load of 2. Only these outer bounds are
    // tested, so a load that passes may still fit no combination of units.
    if (load >= all_max) {
      out.push_back({layout.load_line[p], Severity::kWarning,
                     period + " is not below " + Number(all_max) +
                         ", the sum of all max_mw: no state can carry it"});
    } else if (load <= least_min) {
      out.push_back({layout.load_line[p], Severity::kWarning,
                     period + " is not above " + Number(least_min) +
                         ", the smallest min_mw: no state can carry it"});
    }
  }
}

std::vector<Finding> Warnings(const UnitData& st, const std::string& path) {
  const UnitFileLayout layout = ScanUnitFileLayout(path);
  // Warnings about single values would describe shifted numbers here, so only the short line and
  // its hints are returned, and the layout's remarks are left out too.
  if (layout.mistake) {
    // The reader read on past it; every item after it has moved.
    Finding shifted = *layout.mistake;
    shifted.severity = Severity::kWarning;
    shifted.message +=
        "; opsched takes the missing numbers from the next line, so every later item is read "
        "out of place";
    std::vector<Finding> out{shifted};
    out.insert(out.end(), layout.hints.begin(), layout.hints.end());
    return out;
  }
  std::vector<Finding> out = layout.remarks;
  for (int u = 1; u <= st.unit_count; ++u) UnitWarnings(st, layout, u, out);
  LoadWarnings(st, layout, out);
  // Remarks were added first, then units, then loads, so a remark on the last line would otherwise
  // stand before a warning on a unit's line.
  common::SortByLine(out);
  return out;
}

}  // namespace

std::vector<Finding> CheckUnitFile(const std::string& path) {
  auto st = std::make_unique<UnitData>();
  UnitDataFile file;
  file.input_file_name = path;
  std::ostringstream screen;
  common::Console console(screen, false);
  ReadUnitData(file, *st, console);
  // This must be tested before the tables are used: a failed read returns at once and leaves them
  // partly filled.
  if (file.io.io_failed) {
    return ReaderFailure(path, file.file_line, common::ReportedMessage(screen.str()));
  }
  return Warnings(*st, path);
}

}  // namespace opsched
