/*
 * Words the findings about a data file that a reader could not open or read to its end, each a
 * line number, a severity and a message. ReportedMessage takes a program's own words out of its
 * captured console text, and CannotOpenFinding and WithReaderMessage quote such words. No state is
 * kept between calls.
 */
#include "common/reader_message.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/io_status.h"
#include "common/line_source.h"
#include "common/line_splitter.h"

namespace common {

// Searches from the end, so an earlier report is passed over: "\aA\n\aB\nC" gives "B". With no
// line end after the bell, the rest of the text is taken.
std::string ReportedMessage(std::string_view console) {
  const std::size_t bell = console.rfind('\a');
  if (bell == std::string_view::npos) return {};
  std::string_view rest = console.substr(bell + 1);
  rest = rest.substr(0, rest.find('\n'));
  return std::string(rest);
}

Finding LineTooLongFinding(int line) {
  return {line, Severity::kError,
          "line " + std::to_string(line) + " is longer than " + std::string(MAX_LINE_LENGTH_TEXT) +
              " characters"};
}

Finding EmptyFileFinding() {
  return {1, Severity::kError, "the file is empty; it begins with two title lines"};
}

Finding FileEndsFinding(int last_line, std::string_view what) {
  return {last_line, Severity::kError, "the file ends here, before " + std::string(what)};
}

Finding ReadFailedFinding(int line, int error) {
  return {line, Severity::kError,
          std::string("the file cannot be read (") + std::strerror(error) + ")"};
}

Finding CannotOpenFinding(std::string_view said, const std::string& path) {
  Finding found{0, Severity::kError, "the file cannot be opened (\"" + std::string(said) + "\")"};
  if (said != IoStatusMessage(IO_READ_ERROR)) return found;
  // Opened again just to have the system set errno for this path; if it opens this time, there is
  // no reason to add.
  const int fd = OpenForReading(path);
  if (fd >= 0) {
    ::close(fd);
  } else {
    found.message += ": " + std::string(std::strerror(errno));
  }
  return found;
}

Finding MissingTitleNote(int line, int title, std::string_view evidence) {
  return {line, Severity::kNote,
          "title line " + std::to_string(title) + " holds only numbers, as the counts do, and " +
              std::string(evidence) + ": is a title line missing?"};
}

Finding WithReaderMessage(Finding found, std::string_view said, std::string_view program,
                          int reported) {
  found.message += " (\"" + std::string(said) + "\")";
  if (reported != found.line) {
    found.message +=
        "; " + std::string(program) + " reports it as line " + std::to_string(reported);
  }
  return found;
}

}  // namespace common
