#include "fuzz/harness.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
constexpr std::string_view FOLDER_LINE = "#folder ";
constexpr std::string_view FILE_LINE = "#file ";
constexpr std::string_view LINK_LINE = "#link ";
constexpr std::string_view DESCRIPTORS_LINE = "#descriptors-exhausted ";
constexpr std::string_view FILE_SIZE_LINE = "#file-size-limit ";

// The only places outside the working folder that a "#link" may point to;
// an empty path is the link itself.
struct LinkTarget {
  std::string_view word;
  std::string_view path;
};
constexpr LinkTarget LINK_TARGETS[] = {
    {"full", "/dev/full"},
    {"read-error", "/proc/self/mem"},  // its first page is never mapped
    {"no-create", "/sys/powerstudies-fuzz"},
    {"loop", ""},
};

constexpr std::size_t MAX_ENTRY_NAME = 64;

// A name of the working folder itself, never one outside it.
bool PlainName(std::string_view name) {
  return !name.empty() && name.size() <= MAX_ENTRY_NAME && name != "." && name != ".." &&
         name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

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

// The rest of the first line of `keys` after `prefix` (without a CR before
// its line end), when the line starts with `prefix`.
std::optional<std::string> DirectiveText(const std::string& keys, std::string_view prefix) {
  if (keys.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  std::size_t end = std::min(keys.find('\n'), keys.size());
  std::string text = keys.substr(prefix.size(), end - prefix.size());
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

void DropFirstLine(std::string& keys) {
  std::size_t end = keys.find('\n');
  keys.erase(0, end == std::string::npos ? end : end + 1);
}

// Descriptors held so that the program's opens fail with EMFILE, as when a
// process has reached its limit: the soft limit is lowered to the
// descriptors in use and the free ones below it are taken. The harness
// itself reads files with them released.
class DescriptorHold {
 public:
  void Take() {
    if (taken_) return;
    if (getrlimit(RLIMIT_NOFILE, &saved_) != 0) Fail("cannot read the descriptor limit");
    rlimit lowered = saved_;
    lowered.rlim_cur = static_cast<rlim_t>(HighestInUse() + 1);
    if (lowered.rlim_cur < saved_.rlim_cur && setrlimit(RLIMIT_NOFILE, &lowered) != 0) {
      Fail("cannot lower the descriptor limit");
    }
    taken_ = true;
    for (;;) {
      int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
      if (fd >= 0) {
        held_.push_back(fd);
      } else if (errno == EMFILE) {
        break;
      } else {
        Fail("cannot hold the free descriptors", std::strerror(errno));
      }
    }
  }

  void Release() {
    if (!taken_) return;
    for (int fd : held_) close(fd);
    held_.clear();
    taken_ = false;
    setrlimit(RLIMIT_NOFILE, &saved_);
  }

  bool taken() const { return taken_; }

 private:
  // The highest descriptor open now.
  static int HighestInUse() {
    int highest = 2;
    if (DIR* folder = opendir("/proc/self/fd")) {
      while (dirent* entry = readdir(folder)) highest = std::max(highest, std::atoi(entry->d_name));
      closedir(folder);
      return highest;
    }
    for (int fd = 0; fd < 4096; ++fd) {
      if (fcntl(fd, F_GETFD) != -1) highest = fd;
    }
    return highest;
  }

  bool taken_ = false;
  rlimit saved_{};
  std::vector<int> held_;
};

// A file-size limit on the process while a session runs (RLIMIT_FSIZE, as
// ulimit -f sets it), with SIGXFSZ ignored so that a write past it fails
// with EFBIG. Lifted before the harness writes anything itself.
class FileSizeLimit {
 public:
  void Set(std::size_t bytes) {
    if (set_) return;
    if (getrlimit(RLIMIT_FSIZE, &saved_) != 0) Fail("cannot read the file-size limit");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = std::min(static_cast<rlim_t>(bytes), saved_.rlim_max);
    if (setrlimit(RLIMIT_FSIZE, &lowered) != 0) Fail("cannot set the file-size limit");
    set_ = true;
  }

  void Lift() {
    if (!set_) return;
    setrlimit(RLIMIT_FSIZE, &saved_);
    set_ = false;
  }

 private:
  bool set_ = false;
  rlimit saved_{};
};

FileSizeLimit& FileSize() {
  static FileSizeLimit* const limit = new FileSizeLimit;
  return *limit;
}

DescriptorHold& Descriptors() {
  static DescriptorHold* const hold = new DescriptorHold;
  return *hold;
}

// While it lives, the held descriptors are released.
class DescriptorPause {
 public:
  DescriptorPause() : was_taken_(Descriptors().taken()) { Descriptors().Release(); }
  ~DescriptorPause() {
    if (was_taken_) Descriptors().Take();
  }
  DescriptorPause(const DescriptorPause&) = delete;
  DescriptorPause& operator=(const DescriptorPause&) = delete;

 private:
  bool was_taken_;
};

}  // namespace

#ifdef __has_feature
#define FUZZ_HAS_FEATURE(feature) __has_feature(feature)
#else
#define FUZZ_HAS_FEATURE(feature) 0
#endif
#if FUZZ_HAS_FEATURE(address_sanitizer) || defined(__SANITIZE_ADDRESS__)
// A sanitizer's report ends here before the process dies; the fuzzer then
// writes the input out, which needs a free descriptor.
extern "C" void __sanitizer_report_error_summary(const char* summary) {
  Descriptors().Release();
  std::fprintf(stderr, "%s\n", summary);
}
#endif

long field_overflow_columns = 0;

long FieldOverflow() { return field_overflow_columns; }

void Fail(std::string_view what, std::string_view detail) {
  Descriptors().Release();  // the fuzzer writes the input out
  FileSize().Lift();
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
  // Read by the system calls: a read that fails ends the text without an
  // exception.
  std::string text;
  int fd = open(std::string(name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char block[65536];
  ssize_t n;
  while ((n = read(fd, block, sizeof block)) > 0) text.append(block, static_cast<std::size_t>(n));
  close(fd);
  return text;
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

Session::Session(const std::uint8_t* bytes, std::size_t size, std::string_view spool_name)
    : input_(Split(bytes, size)),
      spool_name_(spool_name),
      sink_stream_(&sink_),
      feed_(""),
      keyboard_stream_(&feed_) {
  enum class Kind { kFolder, kFile, kLink };
  struct Entry {
    Kind kind;
    std::string name;
    std::string_view target;
  };
  std::vector<Entry> entries;
  std::optional<std::size_t> exhausted_after;
  for (;;) {
    std::optional<std::string> text;
    if (TakeDirective(input_.keys, TERMINAL_LINE)) {
      terminal_ = true;
    } else if (TakeDirective(input_.keys, SPOOL_BLOCKED_LINE)) {
      entries.push_back({Kind::kFolder, spool_name_, {}});
    } else if (input_.keys.compare(0, ARGUMENT_LINE.size(), ARGUMENT_LINE) == 0) {
      std::size_t end = input_.keys.find('\n');
      arguments_.push_back(input_.keys.substr(ARGUMENT_LINE.size(), end - ARGUMENT_LINE.size()));
      DropFirstLine(input_.keys);
    } else if ((text = DirectiveText(input_.keys, FOLDER_LINE)) && PlainName(*text)) {
      entries.push_back({Kind::kFolder, *text, {}});
      DropFirstLine(input_.keys);
    } else if ((text = DirectiveText(input_.keys, FILE_LINE)) && PlainName(*text)) {
      entries.push_back({Kind::kFile, *text, {}});
      DropFirstLine(input_.keys);
    } else if ((text = DirectiveText(input_.keys, LINK_LINE))) {
      std::size_t blank = text->rfind(' ');
      if (blank == std::string::npos) break;
      std::string name = text->substr(0, blank);
      std::string_view word = std::string_view(*text).substr(blank + 1);
      auto target = std::find_if(std::begin(LINK_TARGETS), std::end(LINK_TARGETS),
                                 [&](const LinkTarget& t) { return t.word == word; });
      if (!PlainName(name) || target == std::end(LINK_TARGETS)) break;
      entries.push_back({Kind::kLink, name, target->path});
      DropFirstLine(input_.keys);
    } else if ((text = DirectiveText(input_.keys, DESCRIPTORS_LINE)) && !text->empty() &&
               text->size() <= 6 && std::all_of(text->begin(), text->end(), [](char c) {
                 return std::isdigit(static_cast<unsigned char>(c));
               })) {
      exhausted_after = std::stoul(*text);
      DropFirstLine(input_.keys);
    } else if ((text = DirectiveText(input_.keys, FILE_SIZE_LINE)) && !text->empty() &&
               text->size() <= 7 &&
               std::all_of(text->begin(), text->end(),
                           [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
               std::stoul(*text) > 0) {
      file_size_limit_ = std::stoul(*text);
      DropFirstLine(input_.keys);
    } else {
      break;
    }
  }
  feed_ = KeyboardFeed(input_.keys);
  keyboard_stream_.rdbuf(&feed_);
  // As standard input is tied to standard output.
  keyboard_stream_.tie(&sink_stream_);
  console_ = std::make_unique<common::Console>(sink_stream_, terminal_);
  WorkFolder::WriteFile(DATA_FILE_NAME, input_.data);
  for (const Entry& entry : entries) {
    std::error_code error;
    std::filesystem::remove_all(entry.name, error);  // a link goes, not what it names
    if (entry.kind == Kind::kFolder) {
      std::filesystem::create_directory(entry.name, error);
    } else if (entry.kind == Kind::kFile) {
      WorkFolder::WriteFile(entry.name, "");
    } else {
      std::filesystem::create_symlink(entry.target.empty() ? entry.name : entry.target, entry.name,
                                      error);
    }
    if (error) Fail("cannot make the folder entry " + entry.name, error.message());
  }
  if (exhausted_after) feed_.AtLine(*exhausted_after, [] { Descriptors().Take(); });
  if (file_size_limit_) FileSize().Set(*file_size_limit_);
}

Session::~Session() {
  Descriptors().Release();
  FileSize().Lift();
}

std::optional<int> Session::CommandLine(std::string_view program_name, const OptionParser& parse) {
  // main's argc and argv: the program's name, then the arguments.
  std::vector<std::string> words{std::string(program_name)};
  words.insert(words.end(), arguments_.begin(), arguments_.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::ostringstream out, err;
  std::optional<int> status = parse(static_cast<int>(words.size()), argv.data(), out, err);
  if (arguments_.empty() && status) Fail("a program without arguments does not run its dialog");
  if (status && *status != 0 && *status != 2)
    Fail("the command line ends with a status not 0 or 2");
  if (status && *status == 2 && Lines(err.str()).size() != 1) {
    Fail("a refused argument is not one line on standard error", err.str());
  }
  if (status && *status == 0 && (out.str().empty() || !err.str().empty())) {
    Fail("--help or --version does not write standard output alone", out.str() + err.str());
  }
  if (!status) common::PrepareStandardStreams();
  return status;
}

std::string Session::NewConsoleText() {
  std::string text = sink_.text().substr(console_seen_);
  console_seen_ = sink_.text().size();
  return text;
}

std::string Session::NewSpoolText() {
  DescriptorPause pause;
  std::error_code error;
  // A link names a place outside the folder, which the session only writes.
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(spool_name_, error)))
    return {};
  std::string all = WorkFolder::ReadFile(spool_name_);
  // The spool is appended to; a voltage file given its name starts it anew.
  if (all.size() < spool_seen_) spool_seen_ = 0;
  std::string text = all.substr(spool_seen_);
  spool_seen_ = all.size();
  return text;
}

void Session::CheckFilesHoldWholeLines() const {
  DescriptorPause pause;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(".", error)) {
    if (!std::filesystem::is_regular_file(entry.symlink_status(error))) continue;
    std::string name = entry.path().filename().string();
    std::string content = WorkFolder::ReadFile(name);
    if (name == DATA_FILE_NAME && content == input_.data) continue;
    bool cut_by_limit = file_size_limit_ && content.size() >= *file_size_limit_;
    // A voltage file stays as far as it was written.
    if (cut_by_limit && (name != spool_name_ || spool_written_as_voltage_file_)) continue;
    if (!content.empty() && content.back() != '\n') {
      Fail("a file the session wrote does not end in a line end: " + name,
           content.substr(content.size() > 400 ? content.size() - 400 : 0));
    }
  }
}

void Session::VoltageFileNamed(std::string_view typed) {
  // The keyboard drops the CR of a CR LF.
  if (!typed.empty() && typed.back() == '\r') typed.remove_suffix(1);
  if (typed == spool_name_) spool_written_as_voltage_file_ = true;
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
