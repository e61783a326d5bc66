// A whole linopt session per input: the three answers, the data file, the
// simplex run and its report. The report's constraint activities are
// checked against A times the reported values.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/keyboard.h"
#include "common/printer.h"
#include "fuzz/harness.h"
#include "linopt/linopt_state.h"
#include "linopt/options.h"
#include "linopt/session.h"
#include "linopt/simplex_run.h"

namespace {

using linopt::LinoptState;
using linopt::LpProblem;

// The widest report line: a solution row of 41 columns and a description
// of 40 (a title is 80).
constexpr std::size_t REPORT_COLUMNS = 81;

constexpr std::string_view DATA_PROMPT = " ENTER NAME OF INPUT DATA FILE :";
constexpr std::string_view SOLUTION_HEADING =
    "         XMIN         X            XMAX       VARIABLE DESCRIPTION ";
constexpr std::string_view CONSTRAINT_HEADING = "CONSTRAINT   SUM A*X           B  ";

// The rows that follow `heading` in `report`, at most `count`.
std::vector<std::string_view> RowsAfter(std::string_view report, std::string_view heading,
                                        int count) {
  // The last one on a line of its own: a title may hold the same words.
  // Built by appending: g++ 12 warns falsely (-Wrestrict) on "text" + string.
  std::string line(1, '\n');
  line.append(heading).push_back('\n');
  std::size_t at = report.rfind(line);
  if (at == std::string_view::npos) fuzz::Fail("a report heading is missing", report);
  std::vector<std::string_view> lines = fuzz::Lines(report.substr(at + line.size()));
  if (static_cast<int>(lines.size()) < count) fuzz::Fail("a report has too few rows", report);
  lines.resize(static_cast<std::size_t>(count));
  return lines;
}

// Word `index` of `row` as a number.
double Field(std::string_view row, std::size_t index, std::string_view report) {
  std::vector<std::string_view> words = fuzz::Words(row);
  double value = 0;
  if (words.size() <= index || !fuzz::ParseNumber(words[index], value)) {
    fuzz::Fail("a report row cannot be read: " + std::string(row), report);
  }
  return value;
}

// Each reported activity is A times the reported values, to the four
// decimals and 15 significant digits that the report writes.
void CheckActivities(const LpProblem& problem, std::string_view report) {
  std::vector<double> x(static_cast<std::size_t>(problem.var_count) + 1, 0);
  std::vector<std::string_view> solution = RowsAfter(report, SOLUTION_HEADING, problem.var_count);
  for (int j = 1; j <= problem.var_count; ++j) {
    x[static_cast<std::size_t>(j)] = Field(solution[static_cast<std::size_t>(j) - 1], 2, report);
  }
  std::vector<std::string_view> rows =
      RowsAfter(report, CONSTRAINT_HEADING, problem.constraint_count);
  for (int i = 1; i <= problem.constraint_count; ++i) {
    double reported = Field(rows[static_cast<std::size_t>(i) - 1], 1, report);
    double sum = 0, size = 0, weight = 0;
    for (int j = 1; j <= problem.var_count; ++j) {
      double a = problem.orig_a[i][j];
      sum += a * x[static_cast<std::size_t>(j)];
      size += std::fabs(a * x[static_cast<std::size_t>(j)]);
      weight += std::fabs(a);
    }
    if (!std::isfinite(reported) || !std::isfinite(size) || !std::isfinite(weight)) continue;
    double tolerance = 0.5e-4 * (1 + weight) * 1.001 + 1e-13 * (size + std::fabs(reported));
    if (std::fabs(reported - sum) > tolerance) {
      fuzz::Fail("the activity of constraint " + std::to_string(i) + " is " +
                     std::to_string(reported) + ", A*x of the reported values is " +
                     std::to_string(sum),
                 report);
    }
  }
}

// The report as written: a spool that cannot be written sends the rest of
// the report to the console after its failure line, from the start of the
// line it cut; else the report is on the console or in the spool alone.
std::string WholeReport(const std::string& console, const std::string& spool) {
  constexpr std::string_view FAILURE_LINE_END = "); printing to the screen instead.\n";
  const std::size_t failure = console.rfind(FAILURE_LINE_END);
  if (spool.empty() || failure == std::string::npos) return console + spool;
  return spool + console.substr(failure + FAILURE_LINE_END.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Session session(data, size, "linopt.prn");
  linopt::Options options;
  auto parse = [&](int argc, char** argv, std::ostream& out, std::ostream& err) {
    return linopt::ParseOptions(argc, argv, options, out, err);
  };
  if (session.CommandLine("linopt", parse) || options.mode != linopt::Mode::kDialog) return 0;
  auto st = std::make_unique<LinoptState>();
  linopt::ApplyRunOptions(options, *st);
  fuzz::TextLineCheck lines(REPORT_COLUMNS, session.terminal());
  session.feed().OnRead([&] { lines.Check(session.NewConsoleText(), session.NewSpoolText()); },
                        [&](const std::string& line) {
                          return fuzz::EndsWith(session.console_text(), DATA_PROMPT)
                                     ? fuzz::DataFileAnswer(line)
                                     : line;
                        });
  bool reported = false;
  {
    common::Keyboard keyboard(session.keyboard_input());
    common::Printer printer("linopt.prn", session.console());
    linopt::RunSession(*st, session.console(), keyboard, printer);
    // A session whose input ended during the questions reports nothing.
    reported = !keyboard.InputEnded() && !st->data_file.io.io_failed &&
               st->outcome != linopt::LpOutcome::kInfeasible;
  }
  std::string console = session.NewConsoleText();
  std::string spool = session.NewSpoolText();
  lines.Check(console, spool);
  if (reported) CheckActivities(st->problem, WholeReport(console, spool));
  session.CheckFilesHoldWholeLines();
  return 0;
}
