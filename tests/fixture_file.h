#pragma once

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace testing_support {

// A file name of this test process's own, "<stem><pid><extension>": CTest
// runs the test executables as parallel processes in one folder.
inline std::string ProcessFileName(std::string_view stem, std::string_view extension) {
  return std::string(stem) + std::to_string(getpid()) + std::string(extension);
}

// The whole content of file `name`, empty when it cannot be read.
inline std::string FileText(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A data file written for one test and removed when it goes out of scope,
// named ProcessFileName(stem, ".dat"): short enough for the 25 characters a
// typed file name keeps when `stem` has at most 8.
class FixtureFile {
 public:
  FixtureFile(std::string_view stem, std::string_view content)
      : name_(ProcessFileName(stem, ".dat")) {
    std::ofstream(name_, std::ios::binary) << content;
  }
  ~FixtureFile() { std::remove(name_.c_str()); }
  FixtureFile(const FixtureFile&) = delete;
  FixtureFile& operator=(const FixtureFile&) = delete;

  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace testing_support
