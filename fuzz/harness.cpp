#include "fuzz/harness.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <tuple>

namespace fuzz {

namespace {

constexpr std::string_view SEPARATOR = "\n====\n";
constexpr std::string_view TERMINAL_LINE = "#terminal";
constexpr std::string_view SPOOL_BLOCKED_LINE = "#spool-blocked";
constexpr std::string_view ARGUMENT_LINE = "#argument ";

// One folder per process under the system's temporary folder; each input
// gets a fresh folder inside it.
const std::filesystem::path& ProcessFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "powerstudies-fuzz-XXXXXX");
    if (mkdtemp(pattern.data()) == nullptr) Fail("cannot make a temporary folder");
    std::filesystem::path made = pattern;
    static const std::filesystem::path* to_remove = new std::filesystem::path(made);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(*to_remove, ignored);
    });
    return made;
  }();
  return folder;
}

// Removes the first line of `keys` when it is `line`; true when it was.
bool TakeDirective(std::string& keys, std::string_view line) {
  if (keys.compare(0, line.size(), line) != 0) return false;
  std::size_t after = line.size();
  if (after < keys.size() && keys[after] == '\r') ++after;
  if (after < keys.size() && keys[after] != '\n') return false;
  keys.erase(0, after < keys.size() ? after + 1 : after);
  return true;
}

}  // namespace

long field_overflow_columns = 0;

void EndSession() { throw SessionEnd{}; }

long FieldOverflow() { return field_overflow_columns; }

void Fail(std::string_view what, std::string_view detail) {
  std::fprintf(stderr, "\n*** invariant failed: %.*s\n", static_cast<int>(what.size()),
               what.data());
  if (!detail.empty()) {
    std::fprintf(stderr, "--- detail:\n%.*s\n---\n", static_cast<int>(detail.size()),
                 detail.data());
  }
  std::fflush(stderr);
  std::abort();
}

SplitInput Split(const std::uint8_t* bytes, std::size_t size) {
  std::string all(reinterpret_cast<const char*>(bytes), size);
  SplitInput input;
  std::size_t at = all.find(SEPARATOR);
  if (at == std::string::npos) {
    input.data = std::move(all);
  } else {
    input.data = all.substr(0, at + 1);  // the data file keeps its last line end
    input.keys = all.substr(at + SEPARATOR.size());
  }
  return input;
}

TextSink::int_type TextSink::overflow(int_type c) {
  if (!traits_type::eq_int_type(c, traits_type::eof()))
    text_.push_back(traits_type::to_char_type(c));
  return traits_type::not_eof(c);
}

std::streamsize TextSink::xsputn(const char* s, std::streamsize n) {
  text_.append(s, static_cast<std::size_t>(n));
  return n;
}

WorkFolder::WorkFolder() {
  std::error_code error;
  previous_ = std::filesystem::current_path(error).string();
  std::filesystem::path folder = ProcessFolder() / "session";
  std::filesystem::remove_all(folder, error);
  if (!std::filesystem::create_directory(folder, error)) Fail("cannot make the working folder");
  if (chdir(folder.c_str()) != 0) Fail("cannot enter the working folder");
}

WorkFolder::~WorkFolder() {
  if (chdir(previous_.c_str()) != 0 && chdir(ProcessFolder().c_str()) != 0) {
    Fail("cannot leave the working folder");
  }
  std::error_code error;
  std::filesystem::remove_all(ProcessFolder() / "session", error);
}

void WorkFolder::WriteFile(std::string_view name, std::string_view content) {
  std::ofstream file{std::string(name), std::ios::binary};
  file.write(content.data(), static_cast<std::streamsize>(content.size()));
  if (!file) Fail("cannot write the data file");
}

std::string WorkFolder::ReadFile(std::string_view name) {
  std::ifstream file{std::string(name), std::ios::binary};
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string ConfineName(std::string_view typed) {
  std::size_t slash = typed.rfind('/');
  if (slash == std::string_view::npos) return std::string(typed);
  return "nodir/" + std::string(typed.substr(slash + 1));
}

std::string DataFileAnswer(std::string_view keyboard_line) {
  std::string_view line = keyboard_line;
  bool ends = !line.empty() && line.back() == '\n';
  if (ends) line.remove_suffix(1);
  std::string answer;
  if (!line.empty() && line.front() == '!') {
    std::string_view typed = line.substr(1);
    if (!typed.empty() && typed.back() == '\r') typed.remove_suffix(1);
    answer = ConfineName(typed);
  } else {
    answer = std::string(DATA_FILE_NAME);
  }
  return ends ? answer + "\n" : answer;
}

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

KeyboardFeed::int_type KeyboardFeed::underflow() {
  if (gptr() != nullptr && gptr() < egptr()) return traits_type::to_int_type(*gptr());
  // Only a line that ended asks for the next one; the end of a last line
  // without its line end is the end of the text.
  if (at_line_start_ && before_read_) before_read_();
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

Session::Session(const std::uint8_t* bytes, std::size_t size, std::string_view spool_name)
    : input_(Split(bytes, size)),
      spool_name_(spool_name),
      sink_stream_(&sink_),
      feed_(""),
      keyboard_stream_(&feed_) {
  bool blocked = false;
  for (;;) {
    if (TakeDirective(input_.keys, TERMINAL_LINE)) {
      terminal_ = true;
    } else if (TakeDirective(input_.keys, SPOOL_BLOCKED_LINE)) {
      blocked = true;
    } else if (input_.keys.compare(0, ARGUMENT_LINE.size(), ARGUMENT_LINE) == 0) {
      std::size_t end = input_.keys.find('\n');
      arguments_.push_back(input_.keys.substr(ARGUMENT_LINE.size(), end - ARGUMENT_LINE.size()));
      input_.keys.erase(0, end == std::string::npos ? end : end + 1);
    } else {
      break;
    }
  }
  feed_ = KeyboardFeed(input_.keys);
  keyboard_stream_.rdbuf(&feed_);
  console_ = std::make_unique<common::Console>(sink_stream_, terminal_);
  WorkFolder::WriteFile(DATA_FILE_NAME, input_.data);
  if (blocked) {
    std::error_code error;
    std::filesystem::create_directory(spool_name_, error);
  }
}

std::optional<int> Session::CommandLine(const common::ProgramInfo& program) {
  std::vector<const char*> args;
  for (const std::string& a : arguments_) args.push_back(a.c_str());
  std::ostringstream out, err;
  std::optional<int> status = common::HandleCommandLine(program, args, out, err);
  if (args.empty() && status) Fail("a program without arguments does not run its dialog");
  if (!args.empty() && !status) Fail("a program with arguments runs its dialog");
  if (status && *status != 0 && *status != 2)
    Fail("the command line ends with a status not 0 or 2");
  if (status && *status == 2 && Lines(err.str()).size() != 1) {
    Fail("a refused argument is not one line on standard error", err.str());
  }
  if (status && *status == 0 && (out.str().empty() || !err.str().empty())) {
    Fail("--help or --version does not write standard output alone", out.str() + err.str());
  }
  return status;
}

std::string Session::NewConsoleText() {
  std::string text = sink_.text().substr(console_seen_);
  console_seen_ = sink_.text().size();
  return text;
}

std::string Session::NewSpoolText() {
  std::error_code error;
  if (!std::filesystem::is_regular_file(spool_name_, error)) return {};
  std::string all = WorkFolder::ReadFile(spool_name_);
  // The spool is appended to; a voltage file given its name starts it anew.
  if (all.size() < spool_seen_) spool_seen_ = 0;
  std::string text = all.substr(spool_seen_);
  spool_seen_ = all.size();
  return text;
}

void Session::CheckFilesHoldWholeLines() const {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(".", error)) {
    if (!entry.is_regular_file(error)) continue;
    std::string name = entry.path().filename().string();
    std::string content = WorkFolder::ReadFile(name);
    if (name == DATA_FILE_NAME && content == input_.data) continue;
    if (!content.empty() && content.back() != '\n') {
      Fail("a file the session wrote does not end in a line end: " + name,
           content.substr(content.size() > 400 ? content.size() - 400 : 0));
    }
  }
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

namespace {

// Columns of a line: without ANSI sequences (ESC [ digits and ; then a
// letter), the bell and a CR at its end.
std::size_t Columns(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::size_t columns = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '\a') continue;
    if (c == '\x1b' && i + 1 < line.size() && line[i + 1] == '[') {
      std::size_t j = i + 2;
      while (j < line.size() &&
             (std::isdigit(static_cast<unsigned char>(line[j])) || line[j] == ';')) {
        ++j;
      }
      if (j < line.size() && std::isalpha(static_cast<unsigned char>(line[j]))) {
        i = j;
        continue;
      }
    }
    ++columns;
  }
  return columns;
}

// Console messages: one line each, of free length (they name a file, a
// reason, a bus, a limit).
bool IsMessageLine(std::string_view line) {
  for (std::string_view message :
       {" error on line ", "Printer file ", " run stopped in iteration ",
        " run reached its iteration limit", " Iteration limit of ",
        "Complete enumeration is limited to ", " loads are left unchanged"}) {
    if (line.find(message) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

void CheckLineLengths(std::string_view text, std::size_t limit, long allowed_excess,
                      std::string_view where) {
  for (std::string_view line : Lines(text)) {
    if (IsMessageLine(line)) continue;
    std::size_t columns = Columns(line);
    if (columns > limit + static_cast<std::size_t>(std::max(0L, allowed_excess))) {
      Fail(std::string(where) + ": a line of " + std::to_string(columns) +
               " columns passes the layout's " + std::to_string(limit) +
               " (values too wide: " + std::to_string(allowed_excess) + " columns)",
           line);
    }
  }
}

void TextLineCheck::Check(std::string_view console, std::string_view spool) {
  long overflow = FieldOverflow();
  long allowed = overflow - overflow_before_previous_;
  for (auto [text, partial, where] : {std::tuple{console, &console_partial_, "console"},
                                      std::tuple{spool, &spool_partial_, "spool"}}) {
    std::string all = *partial + std::string(text);
    std::size_t end = all.rfind('\n');
    std::size_t whole = end == std::string::npos ? 0 : end + 1;
    CheckLineLengths(std::string_view(all).substr(0, whole), limit_, allowed, where);
    *partial = all.substr(whole);
    // An unfinished line is checked as it stands and again when it is done.
    CheckLineLengths(*partial, limit_, allowed, where);
    if (terminal_ && partial == &console_partial_) partial->clear();
  }
  overflow_before_previous_ = overflow_at_previous_;
  overflow_at_previous_ = overflow;
}

bool ParseNumber(std::string_view token, double& value) {
  std::string text(token);
  if (text == "Inf") {
    value = INFINITY;
    return true;
  }
  if (text == "-Inf") {
    value = -INFINITY;
    return true;
  }
  if (text == "NaN") {
    value = NAN;
    return true;
  }
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtod(text.c_str(), &end);
  return end != text.c_str();
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\r')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace fuzz
