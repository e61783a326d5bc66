// How a fuzz session's surroundings are made: the input split into the data
// file and the keyboard text, a fresh working folder per input, the
// directive lines at the start of the keyboard text with the folder entries
// and process limits they ask for, and the names typed at file prompts kept
// inside the folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The name the data file has in the working folder.
inline constexpr std::string_view DATA_FILE_NAME = "data.dat";

// The input split at its first "\n====\n" line: before it the data file,
// after it the keyboard text. Without that line the whole input is the data
// file and nothing is typed.
struct SplitInput {
  std::string data;
  std::string keys;
};
SplitInput Split(const std::uint8_t* bytes, std::size_t size);

// A fresh folder, made the current folder, for one input; removed with all
// it holds (and the previous current folder restored) when it goes.
class WorkFolder {
 public:
  WorkFolder();
  ~WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  // Writes `content` to the file `name` in the folder.
  static void WriteFile(std::string_view name, std::string_view content);
  // The content of `name` (empty when it cannot be read).
  static std::string ReadFile(std::string_view name);

 private:
  std::string previous_;
};

// Keeps a typed file name inside the working folder: a name with a "/" is
// turned into "nodir/" and its last part, under a name that does not exist
// unless a session directive made it (a folder or a plain file).
std::string ConfineName(std::string_view typed);

// The answer typed at a data-file prompt: the data file's name, unless the
// keyboard line starts with "!", whose rest is typed instead (confined), so
// that an empty name or a missing file can be tried too.
std::string DataFileAnswer(std::string_view keyboard_line);

// An entry a directive puts in the working folder.
struct FolderEntry {
  enum class Kind { kFolder, kFile, kLink };
  Kind kind;
  std::string name;
  std::string_view target;  // of a link: a fixed place, or empty for the link itself
};

// What the directive lines ask for. Lines at the start of the keyboard text, in any order, set the
// session up and are not typed (a line that is none of these is the first one typed):
//   #terminal              the console is a terminal
//   #argument TEXT         TEXT is a command-line argument (one per line)
//   #spool-blocked         the spool's name is a folder, so the
//                          printer cannot be written
//   #folder NAME           NAME is an empty folder
//   #file NAME             NAME is an empty plain file ("#file nodir": a
//                          confined typed name lies under a plain file)
//   #link NAME TARGET      NAME is a symbolic link to one fixed TARGET:
//                            full        /dev/full: a write fails for want
//                                        of space, a read never meets a
//                                        line end
//                            read-error  /proc/self/mem: reading (and
//                                        writing) its start fails with an
//                                        I/O error
//                            no-create   a name in /sys, where no file can
//                                        be created (refused, or a read-only
//                                        file system)
//                            loop        NAME itself: opening it fails
//   #descriptors-exhausted N
//                          once N keyboard lines have been handed over, the
//                          process can open no further descriptor (the
//                          limit reached) until the session ends
//   #file-size-limit N     no file can grow past N bytes (1 to 9999999)
//                          while the session runs, as under ulimit -f: a
//                          write fails part-way, like one on a disk that
//                          fills
// NAME is a plain name in the working folder: not empty, at most 64
// characters, no "/", not "." or "..". The entries are made after the data
// file, so "data.dat" names the data file itself. A CR before a directive
// line's end is not part of it (nor of its TEXT or NAME).
struct SessionSetup {
  bool terminal = false;
  std::vector<std::string> arguments;
  std::vector<FolderEntry> entries;
  std::optional<std::size_t> exhausted_after;
  std::optional<std::size_t> file_size_limit;
};

// Takes the directive lines from the start of `keys`, which then holds the
// lines that are typed. `spool_name` is the name #spool-blocked makes a
// folder.
SessionSetup TakeSetup(std::string& keys, std::string_view spool_name);

// Makes `entries` in the current folder (a name that is there goes first).
void MakeFolderEntries(const std::vector<FolderEntry>& entries);

// A path for the harness's own files (a program's standard input), in the
// process's folder beside the working folder, so that a session never
// meets it.
std::string ScratchPath(std::string_view name);

// From now on the process can open no further descriptor: the limit is
// lowered to the descriptors in use and the free ones below it are taken.
void ExhaustDescriptors();
// From now on no file grows past `bytes` (RLIMIT_FSIZE, as ulimit -f sets
// it), and SIGXFSZ is ignored, so that a write past it fails with EFBIG.
void SetFileSizeLimit(std::size_t bytes);
// Gives back the descriptors held and lifts the file-size limit, before the
// harness writes anything itself (the end of a session, a failed invariant,
// a sanitizer's report, and libFuzzer's report of an input that ran past
// its -timeout: its alarm lifts them first, so that the report and the
// whole input are written).
void ReleaseProcessLimits();

// While it lives, the descriptors held are released, so that the harness
// can read the files a session wrote.
class DescriptorPause {
 public:
  DescriptorPause();
  ~DescriptorPause();
  DescriptorPause(const DescriptorPause&) = delete;
  DescriptorPause& operator=(const DescriptorPause&) = delete;

 private:
  bool was_taken_;
};

}  // namespace fuzz
