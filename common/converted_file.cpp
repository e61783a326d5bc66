/*
 * Writes a finished text to a stream or to a named file, and turns a failure into one finding line
 * and a false result.
 */
#include "common/converted_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/diagnostics.h"
#include "common/file_output.h"

namespace common {

namespace {

void ReportFailure(std::ostream& err, const std::string& name, const std::string& message) {
  WriteFinding(err, name, {0, Severity::kError, message});
}

}  // namespace

bool WriteConvertedFile(const std::string& name, const std::string& text, std::ostream& out,
                        std::ostream& err) {
  if (name.empty()) {
    out << text;
    out.flush();
    if (!out) ReportFailure(err, "standard output", "cannot write");
    return static_cast<bool>(out);
  }
  const int file = OpenForReplacing(name);
  if (file < 0) {
    ReportFailure(err, name, std::string("cannot write: ") + std::strerror(errno));
    return false;
  }
  const std::size_t written = WriteFully(file, text.data(), text.size());
  // Saved at once, because fstat, close and unlink may each change errno before the message is
  // built.
  const int reason = errno;
  struct stat info {};
  // The type comes from the open descriptor, so it must be read before the close.
  const bool regular = fstat(file, &info) == 0 && S_ISREG(info.st_mode);
  CloseFile(file);
  // An empty text passes here too, as 0 of 0 bytes written.
  if (written == text.size()) return true;
  if (regular) ::unlink(name.c_str());
  ReportFailure(err, name, std::string("cannot write: ") + std::strerror(reason));
  return false;
}

}  // namespace common
