/*
 * Rewrites one terminal line in place, and erases it only if something was shown.
 */
#include "gridflow/progress_line.h"

namespace gridflow {

void ProgressLine::Show(const std::string& text) {
  if (!on_) return;
  err_ << '\r' << text << "\x1b[K" << std::flush;
  shown_ = true;
}

void ProgressLine::Clear() {
  if (on_ && shown_) err_ << "\r\x1b[K" << std::flush;
  shown_ = false;
}

}  // namespace gridflow
