/*
 * Gathers text in a fixed buffer and passes it to the file when the buffer fills, at each line end
 * and on closing; without a name it goes straight to the console stream. Name only stores the
 * name, so Create must come before Write. While the shared IoStatus holds a failure, new text is
 * dropped, yet Close still closes the file.
 */
#include "common/text_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/file_output.h"
#include "common/os_status.h"

namespace common {

TextWriter::TextWriter(IoStatus& io, std::ostream& console, std::string_view line_end)
    : io_(io), console_(console), line_end_(line_end) {}

TextWriter::~TextWriter() { Close(); }

void TextWriter::Name(std::string_view file_name) { name_ = std::string(file_name); }

void TextWriter::Create() {
  if (io_.pending != 0) return;
  Close();
  if (name_.empty()) {
    to_console_ = true;
    return;
  }
  file_ = OpenForReplacing(name_);
  if (file_ < 0) SetPendingStatus(io_, OpenForWritingStatus(errno));
}

void TextWriter::Write(std::string_view text) {
  if (io_.pending != 0) return;
  if (to_console_) {
    console_ << text;
    return;
  }
  if (file_ < 0) {
    SetPendingStatus(io_, IO_FILE_NOT_OPEN);  // written before Create
    return;
  }
  while (!text.empty() && io_.pending == 0) {
    // A full buffer is written only when more text arrives: 5000 characters go out as four blocks
    // of 1024, and 904 stay held.
    if (held_size_ == sizeof held_) WriteHeld();
    std::size_t part = std::min(text.size(), sizeof held_ - held_size_);
    std::memcpy(held_ + held_size_, text.data(), part);
    held_size_ += part;
    text.remove_prefix(part);
  }
}

void TextWriter::EndLine() {
  if (to_console_) {
    if (io_.pending == 0) console_ << '\n';
    return;
  }
  Write(line_end_);
  // Written at every line end, so that a failure is taken on its own line.
  if (io_.pending == 0) WriteHeld();
}

void TextWriter::WriteHeld() {
  std::size_t written = WriteFully(file_, held_, held_size_);
  if (written < held_size_) SetPendingStatus(io_, WriteStatus(errno));
  held_size_ = 0;
}

void TextWriter::Close() {
  if (file_ >= 0) {
    // After a failure the held text is discarded, so closing adds nothing behind the gap.
    if (io_.pending == 0 && held_size_ > 0) WriteHeld();
    CloseFile(file_);
    file_ = -1;
  }
  held_size_ = 0;
  to_console_ = false;
}

}  // namespace common
