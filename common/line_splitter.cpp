#include "common/line_splitter.h"

#include <algorithm>
#include <cstring>

namespace common {

// One more than the limit is kept, room for the CR of a CR LF.
constexpr std::size_t KEPT_LENGTH = MAX_LINE_LENGTH + 1;

void LineSplitter::Feed(std::string_view block) {
  DropYieldedCarry();
  block_ = block;
}

void LineSplitter::DropYieldedCarry() {
  if (!carry_yielded_) return;
  carry_.clear();
  carry_yielded_ = false;
}

void LineSplitter::Carry(std::string_view bytes) {
  std::size_t room = KEPT_LENGTH - std::min(carry_.size(), KEPT_LENGTH);
  if (bytes.size() > room) overflow_ = true;
  carry_.append(bytes.data(), std::min(room, bytes.size()));
  carrying_ = true;
}

void LineSplitter::Yield(std::string_view text, bool ended_by_lf, SplitLine& line) {
  if (ended_by_lf && !overflow_ && !text.empty() && text.back() == '\r') text.remove_suffix(1);
  line.number = ++number_;
  line.too_long = overflow_ || text.size() > MAX_LINE_LENGTH;
  line.text = text.substr(0, MAX_LINE_LENGTH);
  overflow_ = false;
}

bool LineSplitter::Next(SplitLine& line) {
  DropYieldedCarry();
  if (skipping_ && !SkipRest()) return false;
  if (block_.empty()) return false;
  const void* lf = std::memchr(block_.data(), '\n', block_.size());
  if (lf == nullptr) {
    Carry(block_);
    block_ = {};
    if (!overflow_) return false;
    // Too long already: given now, so that a line that never ends (a
    // device, a file of NULs) does not keep its reader waiting for its end.
    Yield(carry_, false, line);
    carrying_ = false;
    carry_yielded_ = true;
    skipping_ = true;
    return true;
  }
  std::size_t length = static_cast<std::size_t>(static_cast<const char*>(lf) - block_.data());
  std::string_view head = block_.substr(0, length);
  block_.remove_prefix(length + 1);
  if (!carrying_) {
    Yield(head, true, line);
    return true;
  }
  Carry(head);
  Yield(carry_, true, line);
  carrying_ = false;
  carry_yielded_ = true;
  return true;
}

bool LineSplitter::SkipRest() {
  if (block_.empty()) return false;  // memchr is not given an empty block's null data
  const void* lf = std::memchr(block_.data(), '\n', block_.size());
  if (lf == nullptr) {
    block_ = {};
    return false;
  }
  block_.remove_prefix(static_cast<std::size_t>(static_cast<const char*>(lf) - block_.data()) + 1);
  skipping_ = false;
  return true;
}

bool LineSplitter::Finish(SplitLine& line) {
  DropYieldedCarry();
  block_ = {};
  skipping_ = false;
  if (!carrying_) return false;
  Yield(carry_, false, line);
  carrying_ = false;
  carry_yielded_ = true;
  return true;
}

}  // namespace common
