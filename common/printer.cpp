#include "common/printer.h"

#include <cerrno>
#include <cstring>

#include "common/console.h"

namespace common {

Printer::Printer(std::string spool_file_name, Console& console) : stream_(&spool_) {
  spool_.name = std::move(spool_file_name);
  spool_.console = &console;
}

Printer::~Printer() {
  if (spool_.file != nullptr) std::fclose(spool_.file);
}

void Printer::Spool::Fail(int error_number) {
  failed = true;
  if (file != nullptr) {
    std::fclose(file);
    file = nullptr;
  }
  console->StartMessageLine();
  console->out << "Printer file " << name << " cannot be written (" << std::strerror(error_number)
               << "); printing to the screen instead.\n";
}

void Printer::NewReport() { spool_.failed = false; }

Printer::Spool::int_type Printer::Spool::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  char ch = traits_type::to_char_type(c);
  return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
}

std::streamsize Printer::Spool::xsputn(const char* s, std::streamsize n) {
  if (n <= 0) return 0;
  if (!failed && file == nullptr) {
    // Appending keeps everything printed by earlier runs.
    file = std::fopen(name.c_str(), "ab");
    if (file == nullptr) Fail(errno);
  }
  if (!failed) {
    // Written through at once, so nothing is lost when the program ends
    // at the end of keyboard input.
    if (std::fwrite(s, 1, static_cast<std::size_t>(n), file) == static_cast<std::size_t>(n) &&
        std::fflush(file) == 0) {
      return n;
    }
    Fail(errno);
  }
  console->out.write(s, n);
  return n;
}

int Printer::Spool::sync() { return 0; }

}  // namespace common
