/*
 * Turns one trial read of a problem file into findings tied to file lines. The read runs first and
 * its outcome picks the path. A failure is explained by pairing the reader's message with the
 * place where a second, separate walk of the file stopped. A success sends the loaded values and
 * the walk's line table through plausibility checks. The reader counts records and the walk counts
 * lines, so the two are reconciled where they drift apart.
 */
#include "linopt/problem_file_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "common/quoted_text.h"
#include "common/reader_message.h"
#include "linopt/dual_simplex.h"
#include "linopt/lp_problem.h"
#include "linopt/problem_file_layout.h"
#include "linopt/problem_reader.h"

namespace linopt {

namespace {

using common::Finding;
using common::Severity;

// Used for computed sums, which have no text in the file; values read from the file are quoted as
// typed.
std::string Number(Real value) { return common::FindingNumber(value); }

std::vector<Finding> ReaderFailure(const std::string& path, int record, const std::string& said) {
  // Record 0 means nothing was read, so there is no file to walk and no line to name.
  if (record == 0) return {common::CannotOpenFinding(said)};
  const ProblemFileLayout layout = ScanProblemFileLayout(path);
  const std::string reported = " (\"" + said + "\")";
  // Without a stop in the walk no line is known, so the reader's record number stands in for it.
  if (!layout.stop) {
    return {{record, Severity::kError,
             "the reader stopped on record " + std::to_string(record) + reported}};
  }
  Finding error = common::WithReaderMessage(*layout.stop, said, "linopt", record);
  // Up to the counts every record is one line; past them a record may span lines.
  if (error.line != record && record > COUNTS_RECORD)
    error.message += ", counting one line per record";
  // The error comes first, then at most one note: the branches run from causes that shift later
  // records to a mere mismatch of counts.
  std::vector<Finding> findings{error};
  if (layout.title_hint) {
    findings.push_back(*layout.title_hint);
  } else if (layout.continued && layout.continued->line < error.line) {
    findings.push_back(*layout.continued);
  } else if (layout.joined && layout.joined->line < error.line) {
    // Numbers passed over before the error moved the records after them.
    findings.push_back(*layout.joined);
  } else if (layout.count_hint) {
    // Only where no record before it went on past its line and moved the rest.
    findings.push_back(*layout.count_hint);
  }
  return findings;
}

void VariableWarnings(const LpProblem& lp, const ProblemFileLayout& layout, int n,
                      std::vector<Finding>& out) {
  for (int j = 1; j <= n; ++j) {
    const int line = layout.variable_line[j];
    const std::string var = "variable " + std::to_string(j);
    if (lp.x_min[j] == lp.x_max[j]) {
      out.push_back({line, Severity::kWarning,
                     "XMIN and XMAX of " + var + " are both " + layout.xmin_item[j] +
                         ": the method may cycle on a fixed variable to its iteration limit"});
    }
    const Real bounds[] = {lp.x_min[j], lp.x_max[j]};
    const std::string* items[] = {&layout.xmin_item[j], &layout.xmax_item[j]};
    for (int k = 0; k < 2; ++k) {
      // A bound of exactly 1.0E9 is reported too, and the sign does not matter.
      if (std::fabs(bounds[k]) < BIG_BOUND) continue;
      out.push_back({line, Severity::kWarning,
                     std::string(k == 0 ? "XMIN" : "XMAX") + " of " + var + " is " + *items[k] +
                         ", 1.0E9 or more in magnitude: beyond the method's slack bound of "
                         "1.0E9, so the results may be wrong"});
    }
    bool in_constraint = false;
    for (int i = 1; i <= lp.constraint_count; ++i) in_constraint |= lp.orig_a[i][j] != 0;
    if (in_constraint || lp.cost[j] == 0) continue;
    // A negative cost falls as the variable grows, so nothing but XMAX stops it; a positive one
    // rests at XMIN.
    const bool up = lp.cost[j] < 0;
    out.push_back(
        {line, Severity::kWarning,
         var + " is in no constraint: its cost " + layout.cost_item[j] + " holds it at " +
             (up ? "XMAX (" + layout.xmax_item[j] + ")" : "XMIN (" + layout.xmin_item[j] + ")")});
  }
}

void ConstraintWarnings(const LpProblem& lp, const ProblemFileLayout& layout, int n,
                        std::vector<Finding>& out) {
  for (int i = 1; i <= lp.constraint_count; ++i) {
    const int line = layout.constraint_line[i];
    const std::string con = "constraint " + std::to_string(i);
    Real low = 0;
    Real high = 0;
    bool all_zero = true;
    for (int j = 1; j <= n; ++j) {
      const Real a = lp.orig_a[i][j];
      if (a == 0) continue;
      all_zero = false;
      // A negative coefficient reaches its smallest product at XMAX, hence the min and max of both
      // products. For 3 2 with bounds 0 to 100, low is 0 and high is 300 + 200 = 500.
      low += std::min(a * lp.x_min[j], a * lp.x_max[j]);
      high += std::max(a * lp.x_min[j], a * lp.x_max[j]);
    }
    if (all_zero) {
      out.push_back({line, Severity::kWarning, con + " has only coefficients of 0"});
    }
    const Real b = lp.orig_rhs[i];
    const char type = lp.con_type[i];
    std::string why;
    // A '>' row cannot fail by being too large, nor a '<' row by being too small; '=' is tested
    // both ways. The tolerance keeps near misses quiet.
    if (type != '>' && low > b + LP_TOLERANCE) {
      why = "its smallest value within the bounds is " + Number(low) + ", above";
    } else if (type != '<' && high < b - LP_TOLERANCE) {
      why = "its largest value within the bounds is " + Number(high) + ", below";
    }
    if (!why.empty()) {
      std::string message = "no point within the bounds meets " + con;
      message += ": " + why + " its right-hand side " + layout.rhs_item[i];
      out.push_back({line, Severity::kWarning, message});
    }
  }
}

std::vector<Finding> Warnings(const LpProblem& lp, const std::string& path) {
  const ProblemFileLayout layout = ScanProblemFileLayout(path);
  std::vector<Finding> out = layout.remarks;
  if (layout.continued && layout.continued_fixed) {
    // The reader read on from the next line; every record after it has moved.
    Finding moved = *layout.continued;
    moved.severity = Severity::kWarning;
    moved.message += ": the items after it are read from the following lines";
    out.push_back(moved);
  } else {
    // Reached also when a cost or constraint row spans lines, which is a permitted layout.
    const int n = lp.var_count;
    VariableWarnings(lp, layout, n, out);
    ConstraintWarnings(lp, layout, n, out);
  }
  // Variable warnings were added before those of constraints, which stand earlier in the file.
  common::SortByLine(out);
  return out;
}

}  // namespace

std::vector<Finding> CheckProblemFile(const std::string& path) {
  auto problem = std::make_unique<LpProblem>();
  const CapturedRead read = ReadProblemFileCaptured(path, *problem);
  if (read.failed) return ReaderFailure(path, read.line, common::ReportedMessage(read.console));
  return Warnings(*problem, path);
}

}  // namespace linopt
