/*
 * Passes on a source's lines while keeping copies of the first two; after Rewind those come from
 * the copies, and reading then goes on in the source where it had stopped.
 */
#include "cases/case_lines.h"

#include <cstring>

namespace cases {

CaseLines::CaseLines(common::LineSource& source, std::vector<common::Finding>& findings)
    : source_(source), findings_(findings) {}

void CaseLines::Rewind() {
  rewound_ = true;
  replayed_ = 0;
  last_line_ = 0;
}

bool CaseLines::Next(common::SplitLine& line) {
  if (failed_) return false;
  if (rewound_ && replayed_ < kept_count_) {
    line = {replayed_ + 1, kept_[replayed_], false};
    ++replayed_;
    last_line_ = line.number;
    return true;
  }
  if (!source_.Next(line)) {
    if (source_.ReadError() != 0) {
      failed_ = true;
      findings_.push_back({source_.LinesRead() + 1, common::Severity::kError,
                           std::string("read failed: ") + std::strerror(source_.ReadError())});
    }
    return false;
  }
  last_line_ = line.number;
  // The added 1 counts the line end, so a file of nothing but blank lines reaches the size limit
  // too.
  bytes_ += line.text.size() + 1;
  if (line.too_long) {
    failed_ = true;
    findings_.push_back(
        {line.number, common::Severity::kError,
         "line longer than " + std::to_string(common::MAX_LINE_LENGTH) + " characters"});
    return false;
  }
  if (bytes_ > MAX_CASE_FILE_BYTES) {
    failed_ = true;
    findings_.push_back({0, common::Severity::kError,
                         "larger than " + std::to_string(MAX_CASE_FILE_BYTES >> 20) + " MiB"});
    return false;
  }
  // Nothing is kept after Rewind: a larger kept_count_ would make the replay above give the line
  // just read a second time.
  if (!rewound_ && kept_count_ < KEPT_LINES) kept_[kept_count_++] = std::string(line.text);
  return true;
}

}  // namespace cases
