// The invariants of a --check run that hold for every program: its report's
// form, its status, its summary counts, and that it writes no file.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/program_run.h"
#include "fuzz/tool_session.h"

namespace fuzz {

// A report line's text after "NAME:" read as a summary line (" no problems
// found", " 2 errors, 1 warning", ...): true, with its counts, when it is one.
bool ParseSummary(std::string_view rest, int& errors, int& warnings);
// The same read as a finding ("LINE: SEVERITY: ..." or " SEVERITY: ..."):
// true, with its severity word and its line (0 when it names none), when it
// is one.
bool ParseFinding(std::string_view rest, std::string_view& severity, int& line);

// What the report says about one operand.
struct CheckedFile {
  int errors = 0;
  int warnings = 0;
  std::vector<int> lines;  // the line of every finding that names one
};

// Runs `main` as `program --check -- OPERANDS` in `session`: the operands are
// the "#argument" texts, or the data file when there are none. Checks that
// the run wrote no file and left the folder as it was; that the status is 0
// or 1, and 1 exactly when a file has an error; and, when every operand's
// name is printable, that each operand in turn has its finding lines
// ("NAME:LINE: SEVERITY: ..." or "NAME: SEVERITY: ...", and lines that do not
// begin with the name, shown under a finding) and then its summary line,
// whose counts are those of its findings. Findings about the data file name
// a line of it (or the one after its last). Returns what the report says,
// one element an operand (empty when the names were not printable).
std::vector<CheckedFile> RunAndCheckReport(const ToolSession& session, ProgramMain main,
                                           const std::string& program);

// The check and the dialog agree: the data file has an error finding
// exactly when the dialog does not read it. Checked only for a plain
// session with the data file as the only operand.
void CheckAgreesWithDialog(const ToolSession& session, const std::vector<CheckedFile>& report,
                           const std::function<bool()>& dialog_reads);

}  // namespace fuzz
