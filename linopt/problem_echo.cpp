#include "linopt/problem_echo.h"

#include "common/number_format.h"
#include "common/report_line.h"

namespace linopt {

namespace {

// Width 7 gives the 8-character form (two significant digits), width 17 the
// 17-character form (eleven significant digits).
constexpr int SHORT_FORM = 7;
constexpr int LONG_FORM = 17;
constexpr int VALUES_PER_LINE = 5;

// Values 1 .. count, each followed by two blanks, five to a line. The last
// line is left open.
template <typename Values>
void WriteRow(common::ReportLine& line, const Values& values, int count) {
  for (int j = 1; j <= count; ++j) {
    if (j > 1 && (j - 1) % VALUES_PER_LINE == 0) line.End();
    line << common::Scientific(values[j], SHORT_FORM) << "  ";
  }
}

}  // namespace

void PrintProblemHeader(std::ostream& out, const LpProblem& lp) {
  out << '\n';
  out << " file: " << lp.input_file_name << '\n';
  out << '\n';
  out << lp.title1 << '\n';
  out << lp.title2 << '\n';
}

void EchoProblem(std::ostream& out, const LpProblem& lp) {
  const int n = lp.var_count;
  const int m = lp.constraint_count;
  out << '\n';
  out << " Number of variables = " << n << '\n';
  out << " Numbar of constraints = " << m << '\n';  // "Numbar" as the report has always read
  out << '\n';

  out << "Objective function" << '\n';
  common::ReportLine line(out);
  WriteRow(line, lp.cost, n);
  line.End();  // also the empty row of a problem with no variables

  for (int i = 1; i <= m; ++i) {
    line << "\nConstraint " << common::Integer(i, 0) << '\n';
    WriteRow(line, lp.tableau[i], n);
    line << "   " << lp.con_type[i] << "   " << common::Scientific(lp.rhs[i], SHORT_FORM) << '\n';
    line.End();
  }

  for (int j = 1; j <= n; ++j) {
    line << common::Integer(j, 0) << common::Scientific(lp.x_max[j], LONG_FORM)
         << common::Scientific(lp.x_min[j], LONG_FORM);
    line.End();
  }
}

}  // namespace linopt
