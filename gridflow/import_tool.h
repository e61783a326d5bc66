#pragma once

#include <ostream>
#include <string>

namespace gridflow {

// gridflow --import CASE [-o OUT]: converts the IEEE Common Data Format or
// MATPOWER case file `case_path` into a network data file, written to
// `output_path`, or to `out` when that is empty. The conversion report goes
// to `err`, one finding a line ("CASE:LINE: warning: ..."), sorted by line,
// then the summary: what was written, the counts of errors and warnings, and
// whether the solution will differ from the case's own. Status 0 when the
// network was written (warnings allowed); 1 when the case was refused (a
// malformed case, one beyond the model's capacities) or the output could not
// be written, and then no output file is left; memory running out is one
// line, "CASE: error: out of memory: no network written", and status 1.
int RunImport(const std::string& case_path, const std::string& output_path, std::ostream& out,
              std::ostream& err);

}  // namespace gridflow
