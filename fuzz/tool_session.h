// One run of a tool mode (--check, --import, --export-mps) per input, for the
// targets that run the programs' Main: the input is the data file, then,
// after a line "====", directive lines as a session has them, then the
// standard input's text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/program_run.h"
#include "fuzz/session_setup.h"

namespace fuzz {

// The name a conversion's output has in the working folder unless an
// "#argument" line names another.
inline constexpr std::string_view OUTPUT_FILE_NAME = "out.dat";

// A fresh working folder with the data file and the directives' entries.
// Of the directives, "#argument TEXT" gives the run's operands (see the
// targets), "#descriptors-exhausted N" exhausts the descriptors for the
// whole run (whatever N), and "#file-size-limit N" holds for the run; the
// limits are lifted before any check. "#terminal" and "#spool-blocked" mean
// nothing here.
class ToolSession {
 public:
  ToolSession(const std::uint8_t* bytes, std::size_t size);
  ToolSession(const ToolSession&) = delete;
  ToolSession& operator=(const ToolSession&) = delete;

  // Runs `main` with `arguments` under the directives' limits.
  ProgramOutput Run(ProgramMain main, std::string_view program,
                    const std::vector<std::string>& arguments) const;

  const std::string& data() const { return input_.data; }
  const std::string& standard_input() const { return input_.keys; }
  // The texts of the "#argument" lines, in order.
  const std::vector<std::string>& arguments() const { return setup_.arguments; }
  // No directive: the data file is a plain file, nothing else is in the
  // folder, no limit holds.
  bool plain() const;

  // The name of a conversion's output: the first "#argument" line's text,
  // kept inside the folder (ConfineName), else OUTPUT_FILE_NAME; nullopt
  // when that text is empty: the conversion goes to standard output.
  std::optional<std::string> OutputName() const;

 private:
  WorkFolder folder_;
  SplitInput input_;
  SessionSetup setup_;
};

// The plain files of the current folder and their content (a link, a folder
// or another entry as its kind alone), to see what a run changed.
std::map<std::string, std::string> FolderContent();

}  // namespace fuzz
