/*
 * Sends a finished text either to a stream or to a named file, which is opened, written, closed,
 * and removed again if the write fell short.
 */
#include "linopt/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/diagnostics.h"
#include "common/file_output.h"

namespace linopt {

bool WriteOutputFile(const std::string& name, const std::string& text, std::ostream& out,
                     std::ostream& err) {
  if (name.empty()) {
    out << text;
    // Flushing brings out errors of buffered output before the stream's state is read.
    out.flush();
    return static_cast<bool>(out);
  }
  const int file = common::OpenForReplacing(name);
  if (file < 0) {
    const int reason = errno;
    common::WriteFinding(
        err, name,
        {0, common::Severity::kError, std::string("cannot write: ") + std::strerror(reason)});
    return false;
  }
  const std::size_t written = common::WriteFully(file, text.data(), text.size());
  // Saved at once, since closing and removing the file may change errno.
  const int reason = errno;
  common::CloseFile(file);
  if (written == text.size()) return true;
  std::remove(name.c_str());
  common::WriteFinding(
      err, name,
      {0, common::Severity::kError, std::string("cannot write: ") + std::strerror(reason)});
  return false;
}

}  // namespace linopt
