/*
 * Lays out a folder from one fuzz input and runs a tool's Main on it. The constructor takes the
 * directives off the keyboard text and makes the files; Run feeds Main the text that is left;
 * FolderContent records what the current folder holds.
 */
#include "fuzz/tool_session.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "fuzz/harness.h"

namespace fuzz {

namespace {

// The name #spool-blocked would make a folder; no tool mode writes a spool.
constexpr std::string_view NO_SPOOL = "tool.prn";

}  // namespace

// TakeSetup cuts the directives out of input_.keys, so input_ must be initialized before setup_.
ToolSession::ToolSession(const std::uint8_t* bytes, std::size_t size)
    : input_(Split(bytes, size)), setup_(TakeSetup(input_.keys, NO_SPOOL)) {
  // An argument ends at a NUL, as main's arguments do.
  for (std::string& argument : setup_.arguments) argument.resize(std::strlen(argument.c_str()));
  WorkFolder::WriteFile(DATA_FILE_NAME, input_.data);
  // With "#link data.dat full" made first, the write above would go to /dev/full and fail.
  MakeFolderEntries(setup_.entries);
}

ProgramOutput ToolSession::Run(ProgramMain main, std::string_view program,
                               const std::vector<std::string>& arguments) const {
  return RunProgram(main, program, arguments, input_.keys, [this] {
    if (setup_.file_size_limit) SetFileSizeLimit(*setup_.file_size_limit);
    // Only the presence of N counts here: even 5 exhausts the descriptors before Main starts.
    if (setup_.exhausted_after) ExhaustDescriptors();
  });
}

bool ToolSession::plain() const {
  return setup_.entries.empty() && !setup_.file_size_limit && !setup_.exhausted_after;
}

std::optional<std::string> ToolSession::OutputName() const {
  if (setup_.arguments.empty()) return std::string(OUTPUT_FILE_NAME);
  if (setup_.arguments.front().empty()) return std::nullopt;
  // "-x" ends as "./-x", but "a/-x" as "nodir/-x".
  std::string name = ConfineName(setup_.arguments.front());
  // A name that begins with "-" would be an option.
  return name.starts_with("-") ? "./" + name : name;
}

std::map<std::string, std::string> FolderContent() {
  std::map<std::string, std::string> content;
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(".", error)) {
    // Links are not followed, so one to /proc/self/mem is recorded by kind and not read.
    const std::filesystem::file_status status = entry.symlink_status(error);
    const std::string name = entry.path().lexically_normal().string();
    if (std::filesystem::is_regular_file(status)) {
      content[name] = WorkFolder::ReadFile(name);
    } else {
      content[name] = "(entry of kind " + std::to_string(static_cast<int>(status.type())) + ")";
    }
  }
  return content;
}

}  // namespace fuzz
