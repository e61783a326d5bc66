#include "common/converted_file.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

#include "common/diagnostics.h"
#include "common/file_output.h"
#include "common/path_name.h"
#include "common/quoted_text.h"
#include "common/tool_output.h"

namespace common {

namespace {

constexpr mode_t NEW_FILE_MODE = 0666;  // narrowed by the umask, as fopen does
constexpr mode_t PERMISSION_BITS = 07777;
constexpr int MAX_LINK_HOPS = 40;  // the kernel's own limit before ELOOP
// The part of the file's own name a temporary keeps, so that ".NAME.XXXXXX"
// stays within the 255 bytes a name may have.
constexpr std::size_t TEMPORARY_STEM_LENGTH = 200;
constexpr std::array<int, 2> REMOVING_SIGNALS = {SIGINT, SIGTERM};

void ReportFailure(std::ostream& err, const std::string& name, const std::string& message) {
  WriteFinding(err, ShownFileName(name), {0, Severity::kError, message});
}

void ReportErrno(std::ostream& err, const std::string& name, int reason) {
  ReportFailure(err, name, std::string("cannot write: ") + std::strerror(reason));
}

// The temporary file being written, for the signal handler, which can reach
// nothing else: a fixed buffer and a flag, set only while signals are held,
// and what each of REMOVING_SIGNALS did before the handler took it over.
char temporary_path[PATH_MAX];
volatile std::sig_atomic_t temporary_exists = 0;
std::array<struct sigaction, REMOVING_SIGNALS.size()> previous_actions{};

// Removes the temporary, then gives the signal back to what had it before
// (the default action, or the program's own handler), which gets it once
// this handler returns. A handler that lets the program go on finds errno
// as the interrupted code left it.
extern "C" void RemoveTemporaryAndRaise(int signal_number) {
  const int interrupted_errno = errno;
  if (temporary_exists != 0) ::unlink(temporary_path);
  temporary_exists = 0;
  for (std::size_t i = 0; i < REMOVING_SIGNALS.size(); ++i) {
    if (REMOVING_SIGNALS[i] == signal_number) {
      ::sigaction(signal_number, &previous_actions[i], nullptr);
    }
  }
  ::raise(signal_number);
  errno = interrupted_errno;
}

// Holds SIGINT and SIGTERM for as long as it lives.
class HeldSignals {
 public:
  HeldSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (int s : REMOVING_SIGNALS) sigaddset(&held, s);
    sigprocmask(SIG_BLOCK, &held, &before_);
  }
  ~HeldSignals() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t before_;
};

// A temporary file ".NAME.XXXXXX" beside the file it is to replace,
// removed when it goes out of scope unless it has been renamed into place,
// and removed by SIGINT and SIGTERM while it exists (a signal the program
// ignores stays ignored). One at a time: the handler knows only one.
class TemporaryFile {
 public:
  TemporaryFile(const std::string& folder, const std::string& base) {
    const std::string path = folder + "/." + base.substr(0, TEMPORARY_STEM_LENGTH) + ".XXXXXX";
    HeldSignals held;
    if (path.size() >= sizeof temporary_path) {
      error_ = ENAMETOOLONG;
      return;
    }
    std::memcpy(temporary_path, path.c_str(), path.size() + 1);
    fd_ = mkostemp(temporary_path, O_CLOEXEC);
    if (fd_ < 0) {
      error_ = errno;
      return;
    }
    temporary_exists = 1;
    struct sigaction removing {};
    removing.sa_handler = RemoveTemporaryAndRaise;
    sigemptyset(&removing.sa_mask);
    for (std::size_t i = 0; i < REMOVING_SIGNALS.size(); ++i) {
      sigaction(REMOVING_SIGNALS[i], nullptr, &previous_actions[i]);
      if (previous_actions[i].sa_handler != SIG_IGN) {
        sigaction(REMOVING_SIGNALS[i], &removing, nullptr);
      }
    }
  }

  ~TemporaryFile() {
    if (fd_ < 0) return;
    HeldSignals held;
    if (fd_open_) ::close(fd_);
    if (temporary_exists != 0) ::unlink(temporary_path);
    temporary_exists = 0;
    for (std::size_t i = 0; i < REMOVING_SIGNALS.size(); ++i) {
      sigaction(REMOVING_SIGNALS[i], &previous_actions[i], nullptr);
    }
  }

  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }
  int error() const { return error_; }  // why it could not be created

  // Writes all of `text`, with the permissions `mode`, to the disk. False
  // with errno telling why not.
  bool Fill(const std::string& text, mode_t mode) {
    if (fchmod(fd_, mode) != 0) return false;
    if (WriteFully(fd_, text.data(), text.size()) != text.size()) return false;
    if (fsync(fd_) != 0) return false;
    fd_open_ = false;
    return ::close(fd_) == 0;
  }

  // Renames the file to `path`. False with errno telling why not; it is then
  // removed as on any failure.
  bool RenameTo(const std::string& path) {
    HeldSignals held;
    if (::rename(temporary_path, path.c_str()) != 0) return false;
    temporary_exists = 0;
    return true;
  }

 private:
  int fd_ = -1;
  bool fd_open_ = true;
  int error_ = 0;
};

// Where a file named `name` is written.
struct Target {
  std::string path;     // the file to replace: `name` with its links followed
  bool direct = false;  // a device, a FIFO, a folder or a descriptor's link: opened as named
  bool exists = false;  // `path` names a file (its mode in `info`)
  struct stat info {};
  int error = 0;  // errno when the name cannot be followed
};

// A descriptor's link (/proc/self/fd/1, where /dev/stdout leads) stands for
// the descriptor as the shell opened it, not for the file it names.
bool IsDescriptorLink(const std::string& path) {
  struct statfs fs {};
  return statfs(FolderName(path).c_str(), &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

Target Resolve(const std::string& name) {
  Target t;
  t.path = name;
  for (int hop = 0;; ++hop) {
    struct stat link {};
    if (lstat(t.path.c_str(), &link) != 0) {
      if (errno != ENOENT) t.error = errno;  // ENOENT: a new file
      return t;
    }
    if (!S_ISLNK(link.st_mode)) {
      t.exists = true;
      t.info = link;
      t.direct = !S_ISREG(link.st_mode);
      return t;
    }
    if (IsDescriptorLink(t.path)) {
      t.direct = true;
      return t;
    }
    if (hop == MAX_LINK_HOPS) {
      t.error = ELOOP;
      return t;
    }
    std::array<char, PATH_MAX> target{};
    const ssize_t length = readlink(t.path.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) {
      t.error = length < 0 ? errno : ENAMETOOLONG;
      return t;
    }
    const std::string next(target.data(), static_cast<std::size_t>(length));
    t.path = next.starts_with('/') ? next : FolderName(t.path) + "/" + next;
  }
}

// True when `output` and `input` name one regular file.
bool IsTheInput(const std::string& output, const std::string& input) {
  if (input.empty()) return false;
  struct stat a {};
  struct stat b {};
  return ::stat(output.c_str(), &a) == 0 && ::stat(input.c_str(), &b) == 0 && S_ISREG(a.st_mode) &&
         a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The mode a new file gets, as open would give it. The umask can only be
// read by setting it: the tool modes write their files from one thread.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return NEW_FILE_MODE & ~mask;
}

bool WriteDirectly(const std::string& name, const std::string& text, std::ostream& err) {
  const int file = OpenForReplacing(name);
  if (file < 0) {
    ReportErrno(err, name, errno);
    return false;
  }
  const bool written = WriteFully(file, text.data(), text.size()) == text.size();
  const int reason = errno;
  CloseFile(file);
  if (!written) ReportErrno(err, name, reason);
  return written;
}

bool Replace(const std::string& name, const Target& target, const std::string& text,
             std::ostream& err) {
  // The file's own permission is kept: a file the user may not write is
  // not replaced because its folder may be written.
  if (target.exists && access(target.path.c_str(), W_OK) != 0) {
    ReportErrno(err, name, errno);
    return false;
  }
  const mode_t mode = target.exists ? target.info.st_mode & PERMISSION_BITS : NewFileMode();
  TemporaryFile temporary(FolderName(target.path), BaseName(target.path));
  if (temporary.fd() < 0) {
    ReportErrno(err, name, temporary.error());
    return false;
  }
  if (!temporary.Fill(text, mode) || !temporary.RenameTo(target.path)) {
    ReportErrno(err, name, errno);
    return false;
  }
  return true;
}

}  // namespace

bool WriteConvertedFile(const std::string& name, const std::string& text, std::ostream& out,
                        std::ostream& err, const std::string& input) {
  if (name.empty()) {
    out << text;
    return FlushToolOutput(out, err);
  }
  if (IsTheInput(name, input)) {
    ReportFailure(err, name, "names the input file itself; the input is left as it was");
    return false;
  }
  const Target target = Resolve(name);
  if (target.error != 0) {
    ReportErrno(err, name, target.error);
    return false;
  }
  if (target.direct) return WriteDirectly(name, text, err);
  return Replace(name, target, text, err);
}

}  // namespace common
