#include "fuzz/session_setup.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "fuzz/checks.h"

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
    lowered.rlim_cur = static_cast<rlim_t>(HighestInUse()) + 1;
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

  // In a signal handler: the limit raised again (setrlimit alone, which a
  // handler may call), so that a report and a reproducer can be written;
  // the descriptors stay held until Release.
  void LiftInSignal() const {
    if (taken_) setrlimit(RLIMIT_NOFILE, &saved_);
  }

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

  // In a signal handler: the limit lifted by setrlimit alone.
  void LiftInSignal() const {
    if (set_) setrlimit(RLIMIT_FSIZE, &saved_);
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

// libFuzzer reports an input that runs past its -timeout, or dies, from a
// signal handler, and then writes the input out: under a session's limits
// the report and the reproducer would be cut at the file-size limit, or not
// written for want of a descriptor. So the handlers it (and the sanitizer)
// set are wrapped, once a session first sets a limit: a fatal signal lifts
// the limits first, and so does the alarm of a session that has run for
// nearly the timeout (the alarm also comes, every half timeout, to inputs
// that are merely slow).
constexpr int FATAL_SIGNALS[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
// The timeout libFuzzer applies when none is given, in seconds.
constexpr long DEFAULT_UNIT_TIMEOUT = 1200;
// How much sooner than libFuzzer the alarm lifts the limits: the session
// starts a little after libFuzzer starts the input's clock, and both count
// whole seconds.
constexpr long TIMEOUT_MARGIN = 2;

long unit_timeout_seconds = DEFAULT_UNIT_TIMEOUT;
// When the limits now in force were set (CLOCK_MONOTONIC seconds); 0: none.
volatile std::sig_atomic_t limits_since = 0;

struct sigaction wrapped_handlers[NSIG];

long MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long>(now.tv_sec) + 1;  // never 0
}

void LiftLimitsInSignal() {
  Descriptors().LiftInSignal();
  FileSize().LiftInSignal();
}

void LiftThenForward(int signal, siginfo_t* info, void* context) {
  const bool lift = signal != SIGALRM ||
                    (limits_since != 0 &&
                     MonotonicSeconds() - limits_since + TIMEOUT_MARGIN >= unit_timeout_seconds);
  if (lift) LiftLimitsInSignal();
  const struct sigaction& wrapped = wrapped_handlers[signal];
  if (wrapped.sa_flags & SA_SIGINFO) {
    wrapped.sa_sigaction(signal, info, context);
  } else {
    wrapped.sa_handler(signal);
  }
}

// Wraps the handler of `signal` that is in place (libFuzzer's, the
// sanitizer's); one that is the default or ignored is left alone.
void WrapHandler(int signal) {
  struct sigaction present {};
  if (sigaction(signal, nullptr, &present) != 0) return;
  const bool handled = (present.sa_flags & SA_SIGINFO) != 0 ||
                       (present.sa_handler != SIG_DFL && present.sa_handler != SIG_IGN);
  if (!handled) return;
  wrapped_handlers[signal] = present;
  struct sigaction wrapper = present;
  wrapper.sa_flags |= SA_SIGINFO;
  wrapper.sa_sigaction = LiftThenForward;
  sigaction(signal, &wrapper, nullptr);
}

// Notes that a limit is now in force, wrapping the handlers the first time.
void LimitsSet() {
  static const bool wrapped = [] {
    WrapHandler(SIGALRM);
    for (int signal : FATAL_SIGNALS) WrapHandler(signal);
    return true;
  }();
  (void)wrapped;
  if (limits_since == 0) limits_since = static_cast<std::sig_atomic_t>(MonotonicSeconds());
}

// The rest of the first line of `keys` after `prefix`, when it is a number
// of 1 to `max_digits` digits.
std::optional<std::size_t> DirectiveNumber(const std::string& keys, std::string_view prefix,
                                           std::size_t max_digits) {
  std::optional<std::string> text = DirectiveText(keys, prefix);
  if (!text || text->empty() || text->size() > max_digits ||
      !std::all_of(text->begin(), text->end(),
                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
    return std::nullopt;
  }
  return std::stoul(*text);
}

// A "#link NAME TARGET" line's entry, when NAME is plain and TARGET one of
// the fixed places.
std::optional<FolderEntry> LinkEntry(const std::string& text) {
  std::size_t blank = text.rfind(' ');
  if (blank == std::string::npos) return std::nullopt;
  std::string name = text.substr(0, blank);
  std::string_view word = std::string_view(text).substr(blank + 1);
  auto target = std::find_if(std::begin(LINK_TARGETS), std::end(LINK_TARGETS),
                             [&](const LinkTarget& t) { return t.word == word; });
  if (!PlainName(name) || target == std::end(LINK_TARGETS)) return std::nullopt;
  return FolderEntry{FolderEntry::Kind::kLink, name, target->path};
}

// Takes one directive line from the start of `keys` into `setup`; false
// when the first line is none.
bool TakeDirectiveLine(std::string& keys, std::string_view spool_name, SessionSetup& setup) {
  std::optional<std::string> text;
  std::optional<std::size_t> number;
  if ((text = DirectiveText(keys, TERMINAL_LINE)) && text->empty()) {
    setup.terminal = true;
  } else if ((text = DirectiveText(keys, SPOOL_BLOCKED_LINE)) && text->empty()) {
    setup.entries.push_back({FolderEntry::Kind::kFolder, std::string(spool_name), {}});
  } else if ((text = DirectiveText(keys, ARGUMENT_LINE))) {
    setup.arguments.push_back(*text);
  } else if ((text = DirectiveText(keys, FOLDER_LINE)) && PlainName(*text)) {
    setup.entries.push_back({FolderEntry::Kind::kFolder, *text, {}});
  } else if ((text = DirectiveText(keys, FILE_LINE)) && PlainName(*text)) {
    setup.entries.push_back({FolderEntry::Kind::kFile, *text, {}});
  } else if ((text = DirectiveText(keys, LINK_LINE))) {
    std::optional<FolderEntry> link = LinkEntry(*text);
    if (!link) return false;
    setup.entries.push_back(*link);
  } else if ((number = DirectiveNumber(keys, DESCRIPTORS_LINE, 6))) {
    setup.exhausted_after = *number;
  } else if ((number = DirectiveNumber(keys, FILE_SIZE_LINE, 7)) && *number > 0) {
    setup.file_size_limit = *number;
  } else {
    return false;
  }
  DropFirstLine(keys);
  return true;
}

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
  ReleaseProcessLimits();
  std::fprintf(stderr, "%s\n", summary);
}
#endif

// libFuzzer calls it first, with its command line: the -timeout it applies.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  constexpr std::string_view TIMEOUT_FLAG = "-timeout=";
  for (int a = 1; a < *argc; ++a) {
    std::string_view word = (*argv)[a];
    if (word.starts_with(TIMEOUT_FLAG)) {
      long seconds = std::atol(word.substr(TIMEOUT_FLAG.size()).data());
      if (seconds > 0) unit_timeout_seconds = seconds;
    }
  }
  return 0;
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

SessionSetup TakeSetup(std::string& keys, std::string_view spool_name) {
  SessionSetup setup;
  while (TakeDirectiveLine(keys, spool_name, setup)) {
  }
  return setup;
}

void MakeFolderEntries(const std::vector<FolderEntry>& entries) {
  for (const FolderEntry& entry : entries) {
    std::error_code error;
    std::filesystem::remove_all(entry.name, error);  // a link goes, not what it names
    if (entry.kind == FolderEntry::Kind::kFolder) {
      std::filesystem::create_directory(entry.name, error);
    } else if (entry.kind == FolderEntry::Kind::kFile) {
      WorkFolder::WriteFile(entry.name, "");
    } else {
      std::filesystem::create_symlink(entry.target.empty() ? entry.name : entry.target, entry.name,
                                      error);
    }
    if (error) Fail("cannot make the folder entry " + entry.name, error.message());
  }
}

std::string ScratchPath(std::string_view name) { return ProcessFolder() / name; }

void ExhaustDescriptors() {
  LimitsSet();
  Descriptors().Take();
}

void SetFileSizeLimit(std::size_t bytes) {
  LimitsSet();
  FileSize().Set(bytes);
}

void ReleaseProcessLimits() {
  Descriptors().Release();
  FileSize().Lift();
  limits_since = 0;
}

DescriptorPause::DescriptorPause() : was_taken_(Descriptors().taken()) { Descriptors().Release(); }

DescriptorPause::~DescriptorPause() {
  if (was_taken_) Descriptors().Take();
}

}  // namespace fuzz
