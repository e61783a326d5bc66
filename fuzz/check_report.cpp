/*
 * Runs a program with --check and fails the fuzz run when its report, status or folder breaks a
 * rule. RunAndCheckReport compares the folder before and after the run, then hands the output to
 * ParseReport, which walks the lines once, operand by operand, and tries each as a summary, then
 * as a finding. The tallies are held against the exit status and the data file's length, and
 * CheckAgreesWithDialog holds them against the dialog.
 */
#include "fuzz/check_report.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string_view>

#include "fuzz/checks.h"
#include "fuzz/readers.h"

namespace fuzz {

namespace {

constexpr std::string_view STDIN_OPERAND = "-";
constexpr std::string_view STDIN_NAME = "<stdin>";

// A colon is refused because ParseReport recognises a name by the colon that follows it.
bool Printable(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(),
                                      [](char c) { return c >= ' ' && c <= '~' && c != ':'; });
}

// Reads the number at the start of `text` into `value`, then drops it.
bool TakeNumber(std::string_view& text, int& value) {
  // from_chars takes a minus sign too, so the callers refuse numbers below 1 themselves.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

// "N error(s)" or "N warning(s)" at the start of `text`, which it leaves.
bool TakeCount(std::string_view& text, std::string_view noun, int& count) {
  // Works on a copy, so that a failed match leaves `text` whole and ParseSummary can try "warning"
  // on it after "error".
  std::string_view rest = text;
  int number = 0;
  if (!TakeNumber(rest, number) || number < 1 || !rest.starts_with(" ")) return false;
  rest.remove_prefix(1);
  // The plural must fit the number: "2 error" fails here, and "1 errors" leaves an "s" that
  // ParseSummary then refuses.
  std::string word = std::string(noun) + (number == 1 ? "" : "s");
  if (!rest.starts_with(word)) return false;
  text = rest.substr(word.size());
  count = number;
  return true;
}

}  // namespace

bool ParseSummary(std::string_view rest, int& errors, int& warnings) {
  errors = warnings = 0;
  if (rest == " no problems found") return true;
  if (!rest.starts_with(" ")) return false;
  rest.remove_prefix(1);
  bool counted = false;
  if (TakeCount(rest, "error", errors)) {
    counted = true;
    if (rest.starts_with(", ")) {
      rest.remove_prefix(2);
      if (!TakeCount(rest, "warning", warnings)) return false;
    }
  } else if (TakeCount(rest, "warning", warnings)) {
    counted = true;
  }
  // Text left over refuses the line: " 1 warning, 2 errors" has the wrong order and leaves ", 2
  // errors".
  return counted && rest.empty();
}

bool ParseFinding(std::string_view rest, std::string_view& severity, int& line) {
  line = 0;
  // Brings both forms to the same text: "12: error: x" loses its number and first colon, which
  // leaves " error: x", as in a finding without a line.
  if (!rest.starts_with(" ")) {
    if (!TakeNumber(rest, line) || line < 1 || !rest.starts_with(": ")) return false;
    rest.remove_prefix(1);
  }
  rest.remove_prefix(1);
  for (std::string_view word : {"error", "warning", "note"}) {
    if (rest.starts_with(word) && rest.substr(word.size()).starts_with(": ")) {
      // Views the literal, not the report, so it stays valid after the report's text is gone.
      severity = word;
      return true;
    }
  }
  return false;
}

namespace {

std::vector<CheckedFile> ParseReport(const std::string& out,
                                     const std::vector<std::string>& names) {
  std::vector<CheckedFile> files;
  std::vector<std::string_view> lines = Lines(out);
  // Runs on across the operands, so the blocks must come in operand order, and a name given twice
  // needs two blocks.
  std::size_t at = 0;
  for (const std::string& operand : names) {
    const std::string name = operand == STDIN_OPERAND ? std::string(STDIN_NAME) : operand;
    const std::string prefix = name + ":";
    CheckedFile file;
    bool summarised = false;
    bool any_finding = false;
    while (at < lines.size() && !summarised) {
      std::string_view line = lines[at++];
      if (!line.starts_with(prefix)) {
        if (!any_finding) Fail("a --check report line that belongs to no finding", out);
        continue;
      }
      std::string_view rest = line.substr(prefix.size());
      int errors = 0, warnings = 0, number = 0;
      std::string_view severity;
      if (ParseSummary(rest, errors, warnings)) {
        // Notes count in neither total, so a file with nothing but notes must end in " no problems
        // found", the one summary that gives 0 and 0.
        if (errors != file.errors || warnings != file.warnings) {
          Fail("a --check summary whose counts are not those of its findings: " + name, out);
        }
        summarised = true;
      } else if (ParseFinding(rest, severity, number)) {
        any_finding = true;
        file.errors += severity == "error";
        file.warnings += severity == "warning";
        if (number > 0) file.lines.push_back(number);
      } else {
        Fail("a --check line that is neither a finding nor a summary: " + name, out);
      }
    }
    if (!summarised) Fail("a --check operand without its summary line: " + name, out);
    files.push_back(file);
  }
  if (at != lines.size()) Fail("--check writes lines after the last summary", out);
  return files;
}

}  // namespace

std::vector<CheckedFile> RunAndCheckReport(const ToolSession& session, ProgramMain main,
                                           const std::string& program) {
  std::vector<std::string> operands = session.arguments();
  if (operands.empty()) operands.emplace_back(DATA_FILE_NAME);
  std::vector<std::string> arguments = {"--check", "--"};
  arguments.insert(arguments.end(), operands.begin(), operands.end());
  const std::map<std::string, std::string> before = FolderContent();
  const ProgramOutput run = session.Run(main, program, arguments);
  if (FolderContent() != before) Fail("--check changed the folder", run.out + run.err);
  if (run.status != 0 && run.status != 1) {
    Fail("--check ends with a status not 0 or 1", run.out + run.err);
  }
  if (!run.err.empty()) Fail("--check writes on standard error", run.err);
  // The checks above hold for any names, but the report can be split only by printable ones. "-"
  // passes, as ParseReport looks for "<stdin>" in its place.
  if (!std::all_of(operands.begin(), operands.end(), [](const std::string& name) {
        return name == STDIN_OPERAND || Printable(name);
      })) {
    return {};
  }
  std::vector<CheckedFile> files = ParseReport(run.out, operands);
  const bool any_error = std::any_of(files.begin(), files.end(),
                                     [](const CheckedFile& file) { return file.errors > 0; });
  if (any_error != (run.status == 1)) {
    Fail("--check's status is not 1 exactly when a file has an error", run.out);
  }
  const int last_line = LineCount(session.data()) + 1;
  for (std::size_t k = 0; k < operands.size(); ++k) {
    if (operands[k] != DATA_FILE_NAME || !session.plain()) continue;
    for (int line : files[k].lines) {
      if (line > last_line) {
        Fail("a --check finding names line " + std::to_string(line) + " of a file of " +
                 std::to_string(last_line - 1) + " lines",
             run.out);
      }
    }
  }
  return files;
}

void CheckAgreesWithDialog(const ToolSession& session, const std::vector<CheckedFile>& report,
                           const std::function<bool()>& dialog_reads) {
  // Tested before dialog_reads is called, so the dialog is not run for a session that cannot be
  // compared.
  if (!session.plain() || !session.arguments().empty() || report.size() != 1) return;
  const bool reads = dialog_reads();
  // Equal values are the disagreement: errors in a file that is read, or none in a file that is
  // refused.
  if ((report.front().errors > 0) == reads) {
    Fail(reads ? "--check finds an error in a file that the dialog reads"
               : "--check finds no error in a file that the dialog refuses");
  }
}

}  // namespace fuzz
