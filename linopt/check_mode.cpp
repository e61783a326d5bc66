/*
 * Hands the file list to the shared check loop, with CheckProblemFile judging each file.
 */
#include "linopt/check_mode.h"

#include "common/check_run.h"
#include "linopt/problem_file_check.h"

namespace linopt {

int RunCheck(const std::vector<std::string>& files, std::ostream& out) {
  return common::RunFileChecks(files, out, CheckProblemFile);
}

}  // namespace linopt
