#include "common/report_line.h"

#include <algorithm>

namespace common {

void ReportLine::PutInPieces(std::string_view text) {
  while (!text.empty()) {
    if (size_ == SIZE) PassOn();
    std::size_t part = std::min(text.size(), SIZE - size_);
    std::memcpy(chars_ + size_, text.data(), part);
    size_ += part;
    text.remove_prefix(part);
  }
}

void ReportLine::PassOn() {
  if (size_ == 0) return;
  target_->write(chars_, static_cast<std::streamsize>(size_));
  size_ = 0;
}

}  // namespace common
