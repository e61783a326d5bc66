/*
 * Writes an LpProblem as free MPS text, one section after another. The problem's tables are read
 * from index 1, and that index becomes the number in a row or column name, so the sections agree
 * only because they all build names with RowName and ColumnName. Zero coefficients and zero
 * right-hand sides are left out, as MPS takes a missing value for 0.
 */
#include "linopt/mps_writer.h"

#include <filesystem>

#include "linopt/lp_file_writer.h"

namespace linopt {

namespace {

// Built by appending: g++ 12 warns falsely (-Wrestrict) on string + string.
std::string RowName(int i) { return std::string(ROW_PREFIX).append(std::to_string(i)); }
std::string ColumnName(int j) { return std::string(COLUMN_PREFIX).append(std::to_string(j)); }

// A type that is neither '<' nor '>' is written as an equality.
char MpsType(char con_type) {
  if (con_type == '<') return 'L';
  if (con_type == '>') return 'G';
  return 'E';
}

void WriteColumns(std::ostream& out, const LpProblem& lp) {
  out << "COLUMNS\n";
  for (int j = 1; j <= lp.var_count; ++j) {
    const std::string name = ColumnName(j);
    bool written = false;
    if (lp.cost[j] != 0) {
      out << ' ' << name << ' ' << OBJECTIVE_ROW << ' ' << ExactNumber(lp.cost[j]) << '\n';
      written = true;
    }
    // MPS wants the entries of a column together, while orig_a is indexed by row first, so the row
    // index runs innermost here.
    for (int i = 1; i <= lp.constraint_count; ++i) {
      if (lp.orig_a[i][j] == 0) continue;
      out << ' ' << name << ' ' << RowName(i) << ' ' << ExactNumber(lp.orig_a[i][j]) << '\n';
      written = true;
    }
    if (!written) out << ' ' << name << ' ' << OBJECTIVE_ROW << " 0\n";
  }
}

}  // namespace

std::string MpsModelName(std::string_view file) {
  std::string name = std::filesystem::path(std::string(file)).stem().string();
  for (char& c : name) {
    // The cast keeps bytes from 0x80 up, such as those of UTF-8 letters, from counting as negative
    // and so as blanks where char is signed.
    if (static_cast<unsigned char>(c) <= ' ') c = '_';
  }
  return name.empty() ? "LINOPT" : name;
}

void WriteMps(std::ostream& out, const LpProblem& lp, std::string_view model_name) {
  out << "* title: " << lp.title1 << '\n' << "* title: " << lp.title2 << '\n';
  for (int j = 1; j <= lp.var_count; ++j) {
    out << "* column " << ColumnName(j) << ':' << lp.var_desc[j] << '\n';
  }
  out << "NAME " << model_name << '\n'
      << "ROWS\n"
      << " N " << OBJECTIVE_ROW << '\n';
  for (int i = 1; i <= lp.constraint_count; ++i) {
    out << ' ' << MpsType(lp.con_type[i]) << ' ' << RowName(i) << '\n';
  }
  WriteColumns(out, lp);
  out << "RHS\n";
  if (lp.obj_const != 0) {
    out << ' ' << RHS_SET << ' ' << OBJECTIVE_ROW << ' ' << ExactNumber(-lp.obj_const) << '\n';
  }
  for (int i = 1; i <= lp.constraint_count; ++i) {
    if (lp.orig_rhs[i] == 0) continue;
    out << ' ' << RHS_SET << ' ' << RowName(i) << ' ' << ExactNumber(lp.orig_rhs[i]) << '\n';
  }
  out << "BOUNDS\n";
  for (int j = 1; j <= lp.var_count; ++j) {
    // LO is written even when it is 0, because some MPS readers take a negative UP without an LO
    // as a lower bound of minus infinity.
    out << " LO " << BOUND_SET << ' ' << ColumnName(j) << ' ' << ExactNumber(lp.x_min[j]) << '\n'
        << " UP " << BOUND_SET << ' ' << ColumnName(j) << ' ' << ExactNumber(lp.x_max[j]) << '\n';
  }
  out << "ENDATA\n";
}

}  // namespace linopt
