#include "linopt/mps_import.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "common/short_string.h"
#include "linopt/dual_simplex.h"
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

// A range row stands for lo <= row <= hi: with lo < hi it becomes a ">" and
// a "<" constraint, with lo = hi an "=" one.
void AddRangeRow(const MpsRow& r, std::size_t k, std::vector<Constraint>& constraints,
                 std::vector<common::Finding>& findings) {
  const Real size = std::fabs(r.range);
  Real lo = r.rhs;
  Real hi = r.rhs;
  // L: rhs - |R| to rhs; G: rhs to rhs + |R|; E: from rhs by R either way.
  if (r.type == 'G' || (r.type == 'E' && r.range >= 0)) {
    hi = r.rhs + size;
  } else {
    lo = r.rhs - size;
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

std::vector<Constraint> Constraints(const MpsModel& model, std::vector<common::Finding>& findings) {
  std::vector<Constraint> constraints;
  for (std::size_t k = 0; k < model.rows.size(); ++k) {
    const MpsRow& r = model.rows[k];
    if (r.type == 'N') {
      if (static_cast<int>(k) != model.objective_row) {
        Note(findings, r.line,
             "row " + QuotedName(r.name) +
                 " of type N is not the objective (the first N row): left out");
      }
    } else if (r.has_range) {
      AddRangeRow(r, k, constraints, findings);
    } else {
      constraints.push_back({k, LinoptType(r.type), r.rhs});
    }
  }
  return constraints;
}

// `value` rounded down to two significant digits, so that the bound in the
// file reads as a round number.
Real RoundDown(Real value) {
  const Real unit = std::pow(Real{10}, std::floor(std::log10(value)) - 1);
  return std::floor(value / unit) * unit;
}

// The finite bound put in place of an infinite one: UNBOUNDED_SCALE times the
// largest right-hand side or finite bound, and no more than lets every row's
// value at the starting point (each column at a bound) stay within
// UNBOUNDED_ROOM times BIG_BOUND. Sets `cramped` when that leaves less room
// than the data's own scale.
Real UnboundedValue(const MpsModel& model, const std::vector<Constraint>& constraints,
                    bool& cramped) {
  Real scale = 1;
  for (const Constraint& c : constraints) scale = std::max(scale, std::fabs(c.rhs));
  std::vector<Real> reach(model.columns.size(), 0);  // largest finite |bound|, 0 if none
  for (std::size_t j = 0; j < model.columns.size(); ++j) {
    for (const Real b : {model.columns[j].lower, model.columns[j].upper}) {
      if (std::isfinite(b)) reach[j] = std::max(reach[j], std::fabs(b));
    }
    scale = std::max(scale, reach[j]);
  }
  const Real room = UNBOUNDED_ROOM * BIG_BOUND;
  const Real widest = std::min(UNBOUNDED_SCALE * scale, room);
  Real value = widest;
  for (std::size_t k = 0; k < model.rows.size(); ++k) {
    if (model.rows[k].type == 'N') continue;
    Real fixed = std::fabs(model.rows[k].rhs) + std::fabs(model.rows[k].range);
    Real open = 0;
    for (std::size_t j = 0; j < model.columns.size(); ++j) {
      const MpsColumn& column = model.columns[j];
      const bool infinite = !std::isfinite(column.lower) || !std::isfinite(column.upper);
      for (const auto& [row, a] : column.entries) {
        if (static_cast<std::size_t>(row) != k) continue;
        fixed += std::fabs(a) * reach[j];
        if (infinite) open += std::fabs(a);
      }
    }
    if (open > 0) value = std::min(value, (room - fixed) / open);
  }
  // Where the model's own values already pass the room, no bound keeps
  // within it: the widest is taken, with the warning.
  if (value < 1) value = widest;
  cramped = value < 10 * scale;
  return RoundDown(value);
}

// Puts finite bounds in place of infinite ones, with a warning per column.
void FiniteBounds(const MpsModel& model, const std::vector<Constraint>& constraints, LpProblem& lp,
                  std::vector<common::Finding>& findings) {
  bool cramped = false;
  const Real big = UnboundedValue(model, constraints, cramped);
  bool any = false;
  for (std::size_t j = 0; j < model.columns.size(); ++j) {
    const MpsColumn& column = model.columns[j];
    const bool no_lower = !std::isfinite(column.lower);
    const bool no_upper = !std::isfinite(column.upper);
    if (!no_lower && !no_upper) continue;
    any = true;
    const int c = static_cast<int>(j) + 1;
    // Never across the column's other bound, however far out that is.
    if (no_lower) lp.x_min[c] = no_upper || -big < column.upper ? -big : column.upper - big;
    if (no_upper) lp.x_max[c] = no_lower || big > column.lower ? big : column.lower + big;
    const std::string what = no_lower && no_upper
                                 ? "no lower and no upper bound: " + ExactNumber(lp.x_min[c]) +
                                       " and " + ExactNumber(lp.x_max[c]) + " are"
                             : no_lower ? "no lower bound: " + ExactNumber(lp.x_min[c]) + " is"
                                        : "no upper bound: " + ExactNumber(lp.x_max[c]) + " is";
    findings.push_back({column.infinite_line != 0 ? column.infinite_line : column.line,
                        common::Severity::kWarning,
                        "column " + QuotedName(column.name) + " has " + what + " put in place"});
  }
  if (any && cramped) {
    findings.push_back({0, common::Severity::kWarning,
                        "the model's values leave little room below linopt's slack bound 1.0E9: "
                        "a solution may reach the bounds put in place of infinite ones"});
  }
}

std::string BaseName(std::string_view file) {
  return std::filesystem::path(std::string(file)).filename().string();
}

// `text` cut at `length`, as a line of a data file can hold it: a CR at its
// end would be read as part of the line end.
std::string LineText(std::string_view text, std::size_t length) {
  std::string line = common::Truncate(text, length);
  while (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

void FillTitles(const MpsModel& model, std::string_view model_file, LpProblem& lp) {
  const std::string base = BaseName(model_file);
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
  const std::vector<Constraint> constraints = Constraints(model, row_findings);
  const int m = static_cast<int>(constraints.size());
  const int n = static_cast<int>(model.columns.size());
  if (m <= MAX_ROWS && n + m <= MAX_COLUMNS) {
    findings.insert(findings.end(), row_findings.begin(), row_findings.end());
  } else {
    findings.push_back({0, common::Severity::kError,
                        common::Counted(m, "constraint") + " and " + common::Counted(n, "column") +
                            ": linopt holds at most " + std::to_string(MAX_ROWS) +
                            " constraints, and at most " + std::to_string(MAX_COLUMNS) +
                            " columns and constraints together"});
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
  FiniteBounds(model, constraints, lp, findings);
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
