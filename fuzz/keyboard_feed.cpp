#include "fuzz/keyboard_feed.h"

namespace fuzz {

KeyboardFeed::KeyboardFeed(std::string_view keys) {
  std::size_t start = 0;
  while (start < keys.size()) {
    std::size_t end = keys.find('\n', start);
    std::size_t next = end == std::string_view::npos ? keys.size() : end + 1;
    lines_.emplace_back(keys.substr(start, next - start));
    start = next;
  }
}

void KeyboardFeed::OnRead(BeforeRead before_read, Answer answer) {
  before_read_ = std::move(before_read);
  answer_ = std::move(answer);
}

void KeyboardFeed::AtLine(std::size_t handed, std::function<void()> action) {
  action_line_ = handed;
  action_ = std::move(action);
}

KeyboardFeed::int_type KeyboardFeed::underflow() {
  if (gptr() != nullptr && gptr() < egptr()) return traits_type::to_int_type(*gptr());
  // Only a line that ended asks for the next one; the end of a last line
  // without its line end is the end of the text.
  if (at_line_start_ && before_read_) before_read_();
  if (at_line_start_ && action_ && next_ == action_line_) {
    std::function<void()> action = std::move(action_);
    action_ = nullptr;
    action();
  }
  if (next_ == lines_.size()) {
    at_line_start_ = true;
    return traits_type::eof();
  }
  if (!at_line_start_) {
    // The keyboard is still inside a line that the text did not end.
    at_line_start_ = true;
    return traits_type::eof();
  }
  current_ = lines_[next_++];
  if (answer_) current_ = answer_(current_);
  at_line_start_ = !current_.empty() && current_.back() == '\n';
  if (current_.empty()) {
    at_line_start_ = false;
    return underflow();
  }
  setg(current_.data(), current_.data(), current_.data() + current_.size());
  return traits_type::to_int_type(*gptr());
}

}  // namespace fuzz
