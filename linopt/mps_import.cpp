#include "linopt/mps_import.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/path_name.h"
#include "common/short_string.h"
#include "linopt/dual_simplex.h"
#include "linopt/import_bounds.h"
#include "linopt/lp_file_writer.h"

namespace linopt {

namespace {

// One constraint of linopt's, from a row of the model (a range row gives
// two).
struct Constraint {
  std::size_t row;  // index into MpsModel::rows
  char type;        // '<', '=', '>'
  Real rhs;
};

char LinoptType(char mps_type) {
  if (mps_type == 'L') return '<';
  if (mps_type == 'G') return '>';
  return '=';
}

void Note(std::vector<common::Finding>& findings, int line, const std::string& message) {
  findings.push_back({line, common::Severity::kNote, message});
}

constexpr Real INF = std::numeric_limits<Real>::infinity();

// A constraint row with an infinite right-hand side: left out when that
// side bounds nothing (a warning into `notes`), else refused (an error into
// `errors`, and false).
bool InfiniteRhsRow(const MpsRow& r, std::vector<common::Finding>& notes,
                    std::vector<common::Finding>& errors) {
  const std::string row = "row " + QuotedName(r.name) + " of type " + std::string(1, r.type);
  const std::string side = r.rhs > 0 ? "plus infinity" : "minus infinity";
  if ((r.type == 'L' && r.rhs > 0) || (r.type == 'G' && r.rhs < 0)) {
    notes.push_back(
        {r.rhs_line, common::Severity::kWarning,
         row + " has a right-hand side of " + side + ": it is no constraint and is left out"});
    return true;
  }
  errors.push_back({r.rhs_line, common::Severity::kError,
                    row +
                        (r.type == 'E' ? " has an infinite right-hand side"
                                       : " has a right-hand side of " + side) +
                        ": no values meet it"});
  return false;
}

// The least and the most the value of row `k` can be with every column
// within its bounds: +-infinity where a column it holds has no such bound.
void RowReach(const MpsModel& model, std::size_t k, Real& least, Real& most) {
  least = 0;
  most = 0;
  for (const MpsColumn& column : model.columns) {
    for (const auto& [row, a] : column.entries) {
      if (static_cast<std::size_t>(row) != k || a == 0) continue;
      least += a > 0 ? a * column.lower : a * column.upper;
      most += a > 0 ? a * column.upper : a * column.lower;
    }
  }
}

// An L or G row that its columns' bounds keep more than BIG_BOUND inside its
// right-hand side: it bounds nothing, but its slack would pass linopt's slack
// bound at every point, so that linopt would call the model infeasible. Left
// out, with a warning into `findings`; false for any other row.
bool SlackBeyondBound(const MpsModel& model, const MpsRow& r, std::size_t k,
                      std::vector<common::Finding>& findings) {
  if (r.has_range || (r.type != 'L' && r.type != 'G')) return false;
  Real least = 0, most = 0;
  RowReach(model, k, least, most);
  const Real reach = r.type == 'L' ? most : least;
  const Real room = r.type == 'L' ? r.rhs - reach : reach - r.rhs;
  // Not where a bound is missing, nor where one is of the wrong sign (refused
  // with its column).
  if (!std::isfinite(reach) || !(room > BIG_BOUND)) return false;
  findings.push_back({r.rhs_line != 0 ? r.rhs_line : r.line, common::Severity::kWarning,
                      "row " + QuotedName(r.name) + " of type " + std::string(1, r.type) +
                          ": its columns' bounds keep it " +
                          (r.type == 'L' ? "at most " : "at least ") + ExactNumber(reach) +
                          ", more than linopt's slack bound 1.0E9 inside its right-hand "
                          "side " +
                          ExactNumber(r.rhs) + ": it bounds nothing and is left out"});
  return true;
}

// An L or G row kept whose right-hand side is BIG_BOUND or more in
// magnitude: its slack may have to pass linopt's slack bound, which then cuts
// off values the model allows. A warning into `findings`.
void SlackBoundNear(const MpsRow& r, std::vector<common::Finding>& findings) {
  if (r.has_range || (r.type != 'L' && r.type != 'G') || std::fabs(r.rhs) < BIG_BOUND) return;
  findings.push_back({r.rhs_line, common::Severity::kWarning,
                      "row " + QuotedName(r.name) + " of type " + std::string(1, r.type) +
                          ": its right-hand side " + ExactNumber(r.rhs) +
                          " is 1.0E9 or more in magnitude, linopt's slack bound: linopt may find "
                          "the model infeasible, or an optimum the model does not have"});
}

// A row stands for lo <= row <= hi: with both finite and lo < hi it becomes
// a ">" and a "<" constraint, with lo = hi an "=" one, with one side
// infinite (an L or G row, or an infinite range) one constraint.
void AddRow(const MpsRow& r, std::size_t k, std::vector<Constraint>& constraints,
            std::vector<common::Finding>& findings) {
  Real lo = r.rhs;
  Real hi = r.rhs;
  if (r.type == 'L') lo = -INF;
  if (r.type == 'G') hi = INF;
  if (r.has_range) {
    const Real size = std::fabs(r.range);
    // L: rhs - |R| to rhs; G: rhs to rhs + |R|; E: from rhs by R either way.
    lo = r.rhs;
    hi = r.rhs;
    if (r.type == 'G' || (r.type == 'E' && r.range >= 0)) {
      hi = r.rhs + size;
    } else {
      lo = r.rhs - size;
    }
  }
  if (std::isinf(lo) || std::isinf(hi)) {
    constraints.push_back(std::isinf(lo) ? Constraint{k, '<', hi} : Constraint{k, '>', lo});
    if (r.has_range) {
      Note(findings, r.range_line,
           "row " + QuotedName(r.name) + " with an infinite range becomes one constraint: " +
               (std::isinf(lo) ? "<= " + ExactNumber(hi) : ">= " + ExactNumber(lo)));
    }
    return;
  }
  if (!r.has_range) {
    constraints.push_back({k, LinoptType(r.type), r.rhs});
    return;
  }
  if (lo == hi) {
    constraints.push_back({k, '=', lo});
    Note(findings, r.range_line,
         "row " + QuotedName(r.name) + " with range 0 becomes one = constraint");
    return;
  }
  constraints.push_back({k, '>', lo});
  constraints.push_back({k, '<', hi});
  Note(findings, r.range_line,
       "row " + QuotedName(r.name) + " with range " + ExactNumber(r.range) +
           " becomes two constraints: >= " + ExactNumber(lo) + " and <= " + ExactNumber(hi));
}

// linopt's constraints from the model's rows, with the notes on them in
// `findings`; false, with the error in `errors`, when a row cannot be met.
bool Constraints(const MpsModel& model, std::vector<Constraint>& constraints,
                 std::vector<common::Finding>& findings, std::vector<common::Finding>& errors) {
  for (std::size_t k = 0; k < model.rows.size(); ++k) {
    const MpsRow& r = model.rows[k];
    if (r.type == 'N') {
      if (static_cast<int>(k) != model.objective_row) {
        Note(findings, r.line,
             "row " + QuotedName(r.name) +
                 " of type N is not the objective (the first N row): left out");
      }
    } else if (std::isinf(r.rhs)) {
      if (!InfiniteRhsRow(r, findings, errors)) return false;
    } else if (!SlackBeyondBound(model, r, k, findings)) {
      SlackBoundNear(r, findings);
      AddRow(r, k, constraints, findings);
    }
  }
  return true;
}

// The report on the bounds put in place of infinite ones: one finding per
// column, and what concerns the whole model.
void ReportPlacedBounds(const MpsModel& model, const LpProblem& lp, const PlacedBounds& placed,
                        std::vector<common::Finding>& findings) {
  bool any = false;
  for (std::size_t j = 0; j < model.columns.size(); ++j) {
    const MpsColumn& column = model.columns[j];
    const int c = static_cast<int>(j) + 1;
    const PlacedColumn& p = placed.columns[static_cast<std::size_t>(c)];
    const bool no_lower = p.lower != PlacedBound::kNone;
    const bool no_upper = p.upper != PlacedBound::kNone;
    if (!no_lower && !no_upper) continue;
    any = true;
    const auto value = [](Real v, PlacedBound kind) {
      return ExactNumber(v) + (kind == PlacedBound::kImplied ? " (implied by its rows)" : "");
    };
    std::string message = "column " + QuotedName(column.name) + " has ";
    if (no_lower && no_upper) {
      message.append("no lower and no upper bound: ").append(value(lp.x_min[c], p.lower));
      message.append(" and ").append(value(lp.x_max[c], p.upper)).append(" are");
    } else if (no_lower) {
      message.append("no lower bound: ").append(value(lp.x_min[c], p.lower)).append(" is");
    } else {
      message.append("no upper bound: ").append(value(lp.x_max[c], p.upper)).append(" is");
    }
    message += " put in place";
    constexpr std::string_view WIDEST = ", the widest within linopt's slack bound, and ";
    bool invented = (no_lower && p.lower == PlacedBound::kInvented) ||
                    (no_upper && p.upper == PlacedBound::kInvented);
    if (p.holds_optimum) {
      message.append(WIDEST).append("the optimum stops at a bound put in place: ");
      message += "the model appears unbounded in " + QuotedName(column.name);
    } else if (placed.verdict == BoundsVerdict::kInfeasible) {
      message.append(WIDEST).append(
          "linopt finds the model infeasible within the bounds put in place");
      invented = true;
    }
    // A bound the rows imply cuts off nothing.
    findings.push_back({column.infinite_line != 0 ? column.infinite_line : column.line,
                        invented ? common::Severity::kWarning : common::Severity::kNote, message});
  }
  if (any && placed.cramped) {
    findings.push_back({0, common::Severity::kWarning,
                        "the model's values leave little room below linopt's slack bound 1.0E9: "
                        "a solution may reach the bounds put in place of infinite ones"});
  }
  if (placed.verdict == BoundsVerdict::kNotFinished) {
    findings.push_back({0, common::Severity::kWarning,
                        "linopt's method does not end within " +
                            std::to_string(VERIFY_ITERATION_LIMIT) +
                            " iterations on the model: the bounds put in place are not verified"});
  }
}

// `text` cut at `length`, as a line of a data file can hold it: a CR at its
// end would be read as part of the line end.
std::string LineText(std::string_view text, std::size_t length) {
  std::string line = common::Truncate(text, length);
  while (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

void FillTitles(const MpsModel& model, std::string_view model_file, LpProblem& lp) {
  const std::string base = common::BaseName(model_file);
  lp.title1 = model.titles.size() > 0 ? model.titles[0] : !model.name.empty() ? model.name : base;
  lp.title2 = model.titles.size() > 1 ? model.titles[1] : "imported from " + base;
  lp.title1 = LineText(lp.title1, common::TITLE_LENGTH);
  lp.title2 = LineText(lp.title2, common::TITLE_LENGTH);
}

// Costs, coefficients, bounds and descriptions of the columns.
bool FillColumns(const MpsModel& model, const std::vector<Constraint>& constraints, LpProblem& lp,
                 std::vector<common::Finding>& findings) {
  const Real sign = model.maximise ? -1 : 1;
  for (std::size_t j = 0; j < model.columns.size(); ++j) {
    const MpsColumn& column = model.columns[j];
    const int c = static_cast<int>(j) + 1;
    const bool lower_plus_infinite = column.lower == std::numeric_limits<Real>::infinity();
    if (lower_plus_infinite || column.upper == -std::numeric_limits<Real>::infinity()) {
      findings.push_back({column.bound_line, common::Severity::kError,
                          "column " + QuotedName(column.name) + " has " +
                              (lower_plus_infinite ? "a lower bound of plus infinity"
                                                   : "an upper bound of minus infinity")});
      return false;
    }
    if (column.lower > column.upper) {
      findings.push_back({column.bound_line, common::Severity::kError,
                          "column " + QuotedName(column.name) + " has lower bound " +
                              ExactNumber(column.lower) + " above its upper bound " +
                              ExactNumber(column.upper)});
      return false;
    }
    lp.cost[c] = 0;
    for (const auto& [row, a] : column.entries) {
      if (static_cast<int>(row) == model.objective_row) lp.cost[c] = sign * a;
      for (std::size_t i = 0; i < constraints.size(); ++i) {
        if (constraints[i].row == static_cast<std::size_t>(row)) lp.orig_a[i + 1][c] = a;
      }
    }
    lp.x_min[c] = column.lower;
    lp.x_max[c] = column.upper;
    std::string description = column.description.value_or(" " + column.name);
    if (!description.empty() && static_cast<unsigned char>(description[0]) > ' ') {
      description.insert(0, 1, ' ');
    }
    lp.var_desc[c] = LineText(description, DESCRIPTION_LENGTH);
    if (column.integer) {
      findings.push_back({column.line, common::Severity::kWarning,
                          "column " + QuotedName(column.name) +
                              " is integer: linopt solves the model with it continuous"});
    }
  }
  return true;
}

bool Fit(const MpsModel& model, std::string_view model_file, LpProblem& lp,
         ImportedProblem& imported, std::vector<common::Finding>& findings) {
  // What the rows became is of no interest in a model that is refused.
  std::vector<common::Finding> row_findings;
  std::vector<Constraint> constraints;
  if (!Constraints(model, constraints, row_findings, findings)) return false;
  const int m = static_cast<int>(constraints.size());
  const int n = static_cast<int>(model.columns.size());
  // Rows left out for an infinite side do not make room for coefficients
  // that were never kept.
  int counted = m;
  if (model.coefficients_left_out) {
    const auto declared = std::count_if(model.rows.begin(), model.rows.end(),
                                        [](const MpsRow& r) { return r.type != 'N'; });
    counted = std::max(m, static_cast<int>(declared));
  }
  if (counted <= MAX_ROWS && n + counted <= MAX_COLUMNS) {
    findings.insert(findings.end(), row_findings.begin(), row_findings.end());
  } else {
    findings.push_back({0, common::Severity::kError,
                        common::Counted(counted, "constraint") + " and " +
                            common::Counted(n, "column") + ": linopt holds at most " +
                            std::to_string(MAX_ROWS) + " constraints, and at most " +
                            std::to_string(MAX_COLUMNS) + " columns and constraints together"});
    return false;
  }
  if (model.objective_row < 0) Note(findings, 0, "no objective row (type N): every cost is 0");
  if (model.maximise) {
    Note(findings, model.sense_line,
         "OBJSENSE MAX: linopt minimises the negative of the objective, so its COST is the "
         "objective with its sign changed");
  }
  FillTitles(model, model_file, lp);
  lp.var_count = n;
  lp.constraint_count = m;
  imported.row_names.clear();
  for (int i = 1; i <= m; ++i) {
    const Constraint& c = constraints[static_cast<std::size_t>(i - 1)];
    lp.con_type[i] = c.type;
    lp.orig_rhs[i] = c.rhs;
    lp.orig_a[i].fill(0);
    imported.row_names.push_back(model.rows[c.row].name);
  }
  if (!FillColumns(model, constraints, lp, findings)) return false;
  const PlacedBounds placed = PlaceBounds(lp);
  ReportPlacedBounds(model, lp, placed, findings);
  const Real objective_rhs =
      model.objective_row < 0 ? 0 : model.rows[static_cast<std::size_t>(model.objective_row)].rhs;
  // CPLEX, Gurobi and HiGHS read the objective row's right-hand side as
  // minus the constant.
  lp.obj_const = (model.maximise ? -1 : 1) * -objective_rhs;
  if (lp.obj_const == 0) lp.obj_const = 0;  // no negative zero
  return true;
}

}  // namespace

bool FitMpsModel(const MpsModel& model, std::string_view model_file, LpProblem& lp,
                 ImportedProblem& imported, std::vector<common::Finding>& findings) {
  const bool fitted = Fit(model, model_file, lp, imported, findings);
  // In the order of the file's lines; what concerns the whole model last.
  common::SortByLine(findings);
  return fitted;
}

}  // namespace linopt
