/*
 * Empties a line's block into its stream and splits texts that outgrow it. In debug builds a line
 * claims its stream before storing its first character and releases it after each write.
 */
#include "common/report_line.h"

#include <algorithm>
#include <cassert>

namespace common {

void ReportLine::PutInPieces(std::string_view text) {
  while (!text.empty()) {
    if (size_ == SIZE) PassOn();
    // After PassOn the block is empty and the stream released, so it must be claimed again before
    // more text is stored.
    Holding();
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
#ifndef NDEBUG
  ReleaseStream();
#endif
}

#ifndef NDEBUG
namespace {

// The stream's slot (std::ios_base::pword) for the line that holds text for it.
int HolderSlot() {
  // One index serves all streams, so it is allocated only once.
  static const int slot = std::ios_base::xalloc();
  return slot;
}

}  // namespace

void ReportLine::ClaimStream() {
  void*& holder = target_->pword(HolderSlot());
  assert((holder == nullptr || holder == this) &&
         "two report lines hold text for one stream at once: they would reach it out of order");
  holder = this;
}

void ReportLine::ReleaseStream() {
  void*& holder = target_->pword(HolderSlot());
  if (holder == this) holder = nullptr;
}
#endif

}  // namespace common
