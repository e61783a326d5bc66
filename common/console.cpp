#include "common/console.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ios>

namespace common {

Console::Console(std::ostream& target, bool is_terminal)
    : out(stream_), stream_(&tracker_), is_terminal_(is_terminal) {
  tracker_.target = target.rdbuf();
}

Console::Tracker::int_type Console::Tracker::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  at_line_start = traits_type::to_char_type(c) == '\n';
  return target->sputc(traits_type::to_char_type(c));
}

std::streamsize Console::Tracker::xsputn(const char* s, std::streamsize n) {
  if (n > 0) at_line_start = s[n - 1] == '\n';
  return target->sputn(s, n);
}

int Console::Tracker::sync() { return target->pubsync(); }

void Console::EndLine() { out << '\n'; }

void Console::StartMessageLine() {
  if (!is_terminal_ && !AtLineStart()) EndLine();
}

void Console::MoveTo(int row, int column) {
  if (is_terminal_) out << "\x1b[" << row << ';' << column << 'H';
}

void Console::ClearToEndOfRow() {
  if (is_terminal_) out << "\x1b[K";
}

void Console::Bell() {
  // The bell does not move the cursor, so it leaves the line state alone.
  bool at_start = tracker_.at_line_start;
  out << '\a';
  tracker_.at_line_start = at_start;
}

namespace {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed. Each
// open takes the lowest free descriptor, which is the closed one, since the
// ones below it are open by then.
void OpenMissingStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) open("/dev/null", O_RDWR);
  }
}

}  // namespace

void PrepareStandardStreams() {
  OpenMissingStandardDescriptors();
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  std::ios::sync_with_stdio(false);
}

}  // namespace common
