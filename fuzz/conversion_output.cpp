/*
 * Checks what a conversion did to the folder and its streams. The caller takes the folder's
 * content before the run and passes it with the run's result to CheckConversionOutput, which sets
 * the output file apart, compares the rest, and returns the converted text from that file or from
 * standard output.
 */
#include "fuzz/conversion_output.h"

#include <filesystem>

#include "fuzz/checks.h"
#include "fuzz/session_setup.h"
#include "fuzz/tool_session.h"

namespace fuzz {

bool NamesFile(std::string_view line, std::string_view name) {
  // The colon keeps "a.txt" from matching a line about "a.txt2".
  return line.starts_with(name) && line.substr(name.size()).starts_with(":");
}

std::vector<std::string> ConversionArguments(const std::string& mode, const std::string& input,
                                             const std::optional<std::string>& output) {
  std::vector<std::string> arguments = {mode, input};
  if (output) arguments.insert(arguments.end(), {"-o", *output});
  return arguments;
}

std::string CheckConversionOutput(const std::map<std::string, std::string>& before,
                                  const ProgramOutput& run,
                                  const std::optional<std::string>& output) {
  const std::string report = run.err;
  if (run.status != 0 && run.status != 1)
    Fail("a conversion ends with a status not 0 or 1", report);
  std::map<std::string, std::string> after = FolderContent();
  std::optional<std::string> written;
  std::string key;
  if (output) {
    // "./out.txt" and "out.txt" name one file but differ as map keys.
    key = std::filesystem::path(*output).lexically_normal().string();
    if (auto at = after.find(key); at != after.end()) {
      written = at->second;
      after.erase(at);
    }
  }
  std::map<std::string, std::string> others = before;
  std::optional<std::string> old;
  if (auto at = others.find(key); output && at != others.end()) {
    old = at->second;
    others.erase(at);
  }
  if (after != others) Fail("a conversion changed a file other than its output", report);
  if (run.status == 1) {
    if (!run.out.empty()) Fail("a failed conversion wrote on standard output", report);
    // Compares optionals, so an output absent before and after passes, while one created or
    // removed by the failed run does not.
    if (written != old) Fail("a failed conversion did not leave its output as it was", report);
    return {};
  }
  if (key == DATA_FILE_NAME) Fail("a conversion replaced its input", report);
  if (!output) return run.out;
  // symlink_status does not follow links, so a link to a regular file fails too.
  if (!written || !std::filesystem::is_regular_file(std::filesystem::symlink_status(key))) {
    Fail("a conversion that succeeded left no plain output file", report);
  }
  if (!run.out.empty()) Fail("a conversion to a file wrote on standard output", report);
  return *written;
}

}  // namespace fuzz
