#include "common/text_writer.h"

#include <cerrno>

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
  file_ = std::fopen(name_.c_str(), "wb");
  if (file_ == nullptr) SetPendingStatus(io_, OpenForWritingStatus(errno));
}

void TextWriter::Write(std::string_view text) {
  if (io_.pending != 0) return;
  if (to_console_) {
    console_ << text;
    return;
  }
  if (file_ == nullptr) {
    SetPendingStatus(io_, IO_FILE_NOT_OPEN);  // written before Create
    return;
  }
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
    SetPendingStatus(io_, WriteStatus(errno));
  }
}

void TextWriter::EndLine() {
  if (to_console_) {
    if (io_.pending == 0) console_ << '\n';
    return;
  }
  Write(line_end_);
}

void TextWriter::Close() {
  if (file_ != nullptr) {
    // Every write was flushed and checked already; a late failure here would
    // have nobody to take it.
    std::fclose(file_);
    file_ = nullptr;
  }
  to_console_ = false;
}

}  // namespace common
