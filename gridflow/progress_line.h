#pragma once

#include <ostream>
#include <string>

namespace gridflow {

// A progress line for a terminal: written over itself with a carriage
// return and cleared (ESC [ K) when the work is done; nothing at all when
// it is off (standard error is not a terminal).
class ProgressLine {
 public:
  ProgressLine(std::ostream& err, bool on) : err_(err), on_(on) {}
  bool On() const { return on_; }
  void Show(const std::string& text);
  void Clear();

 private:
  std::ostream& err_;
  bool on_;
  bool shown_ = false;
};

}  // namespace gridflow
