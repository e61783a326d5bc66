/*
 * Runs CheckUnitFile over the files through the shared check runner and returns its result.
 */
#include "opsched/check_mode.h"

#include "common/check_run.h"
#include "opsched/unit_file_check.h"

namespace opsched {

int RunCheck(const std::vector<std::string>& files, std::ostream& out) {
  return common::RunFileChecks(files, out, CheckUnitFile);
}

}  // namespace opsched
