// The keyboard of a fuzz session: the keyboard text handed to the program
// line by line as its standard input.
#pragma once

#include <cstddef>
#include <functional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The keyboard's standard input: the keyboard text line by line. Before each
// line is handed over (and at the end of the text) `before_read` runs with
// the console as it stands, so that checks see the program waiting for an
// answer; `answer` may replace the line (the file-name prompts).
class KeyboardFeed : public std::streambuf {
 public:
  using BeforeRead = std::function<void()>;
  using Answer = std::function<std::string(const std::string& line)>;

  explicit KeyboardFeed(std::string_view keys);
  void OnRead(BeforeRead before_read, Answer answer);
  // Runs `action` once, when the program asks for a line after `handed`
  // lines have been handed over (0: at its first read), after `before_read`.
  void AtLine(std::size_t handed, std::function<void()> action);

 protected:
  int_type underflow() override;

 private:
  std::vector<std::string> lines_;  // each with its "\n" when it had one
  std::size_t next_ = 0;
  std::string current_;
  bool at_line_start_ = true;
  BeforeRead before_read_;
  Answer answer_;
  std::size_t action_line_ = 0;
  std::function<void()> action_;
};

}  // namespace fuzz
