#include "gridflow/case_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "common/text_reader.h"
#include "gridflow/cdf_case.h"
#include "gridflow/matpower_case.h"

namespace gridflow {

namespace {

constexpr std::size_t READ_BLOCK = 65536;

common::Finding Failure(int line, std::string message) {
  return {line, common::Severity::kError, std::move(message)};
}

// Opens for reading without waiting for a FIFO's writer, then reads blocking.
int OpenCaseFile(const std::string& path, common::Finding& failure) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    failure = Failure(0, std::string("cannot open: ") + std::strerror(errno));
    return -1;
  }
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    failure = Failure(0, "cannot open: it is a directory");
    return -1;
  }
  int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

std::string_view LeftTrimmed(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) <= 32) ++i;
  return text.substr(i);
}

}  // namespace

bool ReadCaseLines(const std::string& path, std::vector<std::string>& lines,
                   common::Finding& failure) {
  lines.clear();
  int fd = OpenCaseFile(path, failure);
  if (fd < 0) return false;
  std::string block(READ_BLOCK, '\0');
  std::string line;
  std::size_t total = 0;
  bool ok = true;
  for (;;) {
    ssize_t n = ::read(fd, block.data(), block.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      failure = Failure(static_cast<int>(lines.size()) + 1,
                        std::string("read failed: ") + std::strerror(errno));
      ok = false;
      break;
    }
    if (n == 0) break;
    total += static_cast<std::size_t>(n);
    if (total > MAX_CASE_FILE_BYTES) {
      failure = Failure(0, "larger than " + std::to_string(MAX_CASE_FILE_BYTES >> 20) + " MiB");
      ok = false;
      break;
    }
    for (char c : std::string_view(block.data(), static_cast<std::size_t>(n))) {
      if (c == '\n') {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > common::MAX_LINE_LENGTH) break;
        lines.push_back(std::move(line));
        line.clear();
        continue;
      }
      // One more than the limit leaves room for the CR of a CR LF.
      if (line.size() > common::MAX_LINE_LENGTH) break;
      line += c;
    }
    if (line.size() > common::MAX_LINE_LENGTH) break;
  }
  ::close(fd);
  if (!ok) return false;
  if (line.size() > common::MAX_LINE_LENGTH) {
    failure =
        Failure(static_cast<int>(lines.size()) + 1,
                "line longer than " + std::to_string(common::MAX_LINE_LENGTH) + " characters");
    return false;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return true;
}

CaseFormat DetectCaseFormat(const std::vector<std::string>& lines) {
  if (lines.size() >= 2 && lines[1].starts_with("BUS DATA FOLLOWS")) return CaseFormat::kCdf;
  for (const std::string& line : lines) {
    std::string_view text = LeftTrimmed(line);
    if (text.empty() || text.front() == '%') continue;
    bool function = text.starts_with("function") &&
                    (text.size() == 8 || text[8] == ' ' || text[8] == '\t' || text[8] == '[');
    if (function || text.starts_with("mpc.")) return CaseFormat::kMatpower;
    break;
  }
  return CaseFormat::kUnknown;
}

bool ReadPowerCase(const std::string& path, PowerCase& out,
                   std::vector<common::Finding>& findings) {
  std::vector<std::string> lines;
  common::Finding failure;
  if (!ReadCaseLines(path, lines, failure)) {
    findings.push_back(failure);
    return false;
  }
  switch (DetectCaseFormat(lines)) {
    case CaseFormat::kCdf:
      return ParseCdfCase(lines, out, findings);
    case CaseFormat::kMatpower:
      return ParseMatpowerCase(lines, out, findings);
    case CaseFormat::kUnknown:
      break;
  }
  findings.push_back(
      Failure(0, lines.empty() ? "empty file: not a case file"
                               : "neither an IEEE Common Data Format file (a title card, then "
                                 "BUS DATA FOLLOWS) nor a MATPOWER case file (mpc.bus = [...])"));
  return false;
}

}  // namespace gridflow
