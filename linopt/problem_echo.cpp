#include "linopt/problem_echo.h"

#include "common/number_format.h"
#include "common/report_line.h"
#include "linopt/report_forms.h"

namespace linopt {

namespace {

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

void PrintProblemHeader(std::ostream& out, std::string_view input_file_name,
                        const LpProblem& problem) {
  out << '\n';
  out << " file: " << input_file_name << '\n';
  out << '\n';
  out << problem.title1 << '\n';
  out << problem.title2 << '\n';
}

void EchoProblem(std::ostream& out, const LpProblem& problem) {
  const int n = problem.var_count;
  const int m = problem.constraint_count;
  out << '\n';
  out << " Number of variables = " << n << '\n';
  out << " Numbar of constraints = " << m << '\n';  // "Numbar" as the report has always read
  out << '\n';

  out << "Objective function" << '\n';
  common::ReportLine line(out);
  WriteRow(line, problem.cost, n);
  line.End();  // also the empty row of a problem with no variables

  for (int i = 1; i <= m; ++i) {
    line << "\nConstraint " << common::Integer(i, 0) << '\n';
    WriteRow(line, problem.orig_a[i], n);
    line << "   " << problem.con_type[i] << "   "
         << common::Scientific(problem.orig_rhs[i], SHORT_FORM) << '\n';
    line.End();
  }

  for (int j = 1; j <= n; ++j) {
    line << common::Integer(j, 0) << common::Scientific(problem.x_max[j], LONG_FORM)
         << common::Scientific(problem.x_min[j], LONG_FORM);
    line.End();
  }
}

}  // namespace linopt
