#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/diagnostics.h"
#include "common/line_source.h"

namespace cases {

// The most bytes of a case file read: the largest published cases are some
// tens of megabytes, and a file that never ends must not fill the memory.
inline constexpr std::size_t MAX_CASE_FILE_BYTES = std::size_t{256} << 20;

// The lines of a case file for the format readers, from a LineSource: a line
// that is too long, a failed read and a file past MAX_CASE_FILE_BYTES end
// the lines with an error finding. The first two lines can be given again
// once the format has been told from them.
class CaseLines {
 public:
  CaseLines(common::LineSource& source, std::vector<common::Finding>& findings);

  // The next line, valid until the next call; false at the end of the file
  // and at a line the file cannot give (Failed() then tells).
  bool Next(common::SplitLine& line);
  // Gives the lines read so far (at most the first two) again from the next
  // call of Next.
  void Rewind();
  // A line could not be read; its finding has been added.
  bool Failed() const { return failed_; }
  // The number of the last line given, 0 before the first.
  int LastLine() const { return last_line_; }

 private:
  static constexpr int KEPT_LINES = 2;

  common::LineSource& source_;
  std::vector<common::Finding>& findings_;
  std::string kept_[KEPT_LINES];  // the first lines, until the format is told
  int kept_count_ = 0;
  int replayed_ = 0;  // lines of kept_ given again after Rewind
  bool rewound_ = false;
  bool failed_ = false;
  int last_line_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace cases
