// The invariants of a conversion run (--import, --export-mps) that hold for
// every converter: what it leaves in the folder.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/program_run.h"

namespace fuzz {

// Whether a report line begins with the file name `name` and a colon.
bool NamesFile(std::string_view line, std::string_view name);

// The arguments of a conversion of `input` (`mode` is the tool option) to
// `output`, or to standard output when there is none.
std::vector<std::string> ConversionArguments(const std::string& mode, const std::string& input,
                                             const std::optional<std::string>& output);

// Checks the folder after a conversion run to `output` (nullopt: standard
// output): every entry but the output is as it was before the run (no
// temporary file is left); a failed run leaves the output as it was (an old
// file byte for byte, or none) and writes nothing on standard output; one
// that succeeded has written the output as a plain file, never the input
// (DATA_FILE_NAME). Returns the converted text: the output file's content,
// or standard output.
std::string CheckConversionOutput(const std::map<std::string, std::string>& before,
                                  const ProgramOutput& run,
                                  const std::optional<std::string>& output);

}  // namespace fuzz
