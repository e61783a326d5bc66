#pragma once

#include <ostream>
#include <string>

namespace linopt {

// linopt --import MODEL [-o OUT]: reads the MPS file `model_file` and writes
// the linopt data file of its problem to `output_file`, or to `out` when that
// is empty. The conversion report goes to `err`, one finding a line
// ("MODEL:LINE: warning: ..."), then the summary line. A malformed model or
// one beyond the capacities, or memory running out (one line), writes no
// output file. Returns the exit status: 0 converted (warnings allowed), 1
// refused or not written.
int RunImport(const std::string& model_file, const std::string& output_file, std::ostream& out,
              std::ostream& err);

}  // namespace linopt
