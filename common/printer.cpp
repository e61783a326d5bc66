#include "common/printer.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "common/console.h"
#include "common/file_output.h"

namespace common {

Printer::Printer(std::string spool_file_name, Console& console)
    : stream_(&spool_), console_(console), previous_tie_(console.out.tie()) {
  spool_.name = std::move(spool_file_name);
  spool_.console = &console;
  spool_.stream = &stream_;
  spool_.untied = previous_tie_;
}

Printer::~Printer() {
  spool_.Write();
  CloseFile(spool_.file);
  if (console_.out.tie() == &stream_) console_.out.tie(previous_tie_);
}

void Printer::NewReport() {
  spool_.Write();
  spool_.failed = false;
}

void Printer::Spool::Hold() {
  setp(buffer, buffer + sizeof buffer);
  console->out.tie(stream);
}

void Printer::Spool::Release() {
  setp(buffer, buffer);  // the next character comes through xsputn again
  console->out.tie(untied);
}

void Printer::Spool::Fail(int error_number) {
  failed = true;
  CloseFile(file);
  file = -1;
  console->out.tie(untied);
  setp(nullptr, nullptr);  // from here on every character goes to the console
  console->StartMessageLine();
  console->out << "Printer file " << name << " cannot be written (" << std::strerror(error_number)
               << "); printing to the screen instead.\n";
}

void Printer::Spool::Write() {
  if (writing || pptr() == pbase()) return;
  writing = true;
  const char* begin = pbase();
  const std::size_t size = static_cast<std::size_t>(pptr() - begin);
  std::size_t written = WriteFully(file, begin, size);
  const int error_number = errno;
  KeepUnfinishedLine(begin, written);
  if (written < size) {
    const bool cut = CutToWholeLines();
    Fail(error_number);
    // The console takes the report up from the start of the line the spool
    // no longer holds, or where the spool stopped if it could not be cut.
    if (cut) console->out << unfinished_line;
    unfinished_line.clear();
    console->out.write(begin + written, static_cast<std::streamsize>(size - written));
  } else {
    Release();
  }
  writing = false;
}

void Printer::Spool::KeepUnfinishedLine(const char* text, std::size_t size) {
  std::string_view written(text, size);
  std::size_t last_end = written.rfind('\n');
  if (last_end != std::string_view::npos) {
    unfinished_line.clear();
    written.remove_prefix(last_end + 1);
  }
  unfinished_line.append(written);
}

bool Printer::Spool::CutToWholeLines() const {
  // The spool ends with what this printer wrote, so its unfinished line is
  // the spool's last bytes.
  return CutFileEnd(file, unfinished_line.size());
}

Printer::Spool::int_type Printer::Spool::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  char ch = traits_type::to_char_type(c);
  return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
}

std::streamsize Printer::Spool::xsputn(const char* s, std::streamsize n) {
  if (n <= 0) return 0;
  if (!failed && file < 0) {
    // Appending keeps everything printed by earlier runs.
    file = OpenForAppending(name);
    if (file < 0) Fail(errno);
  }
  std::streamsize left = n;
  while (left > 0 && !failed) {
    if (pptr() == epptr()) {
      Write();  // a full buffer; nothing when it holds no text
      if (failed) break;
      Hold();
    }
    std::streamsize room = epptr() - pptr();
    std::streamsize part = left < room ? left : room;
    std::memcpy(pptr(), s, static_cast<std::size_t>(part));
    pbump(static_cast<int>(part));
    s += part;
    left -= part;
  }
  if (left > 0) console->out.write(s, left);
  return n;
}

int Printer::Spool::sync() {
  Write();
  return 0;
}

}  // namespace common
