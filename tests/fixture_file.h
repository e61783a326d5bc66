#pragma once

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace testing_support {

// A data file written for one test and removed when it goes out of scope.
// CTest runs the test executables as parallel processes in one folder, so
// the name carries the process number: "<stem><pid>.dat", short enough for
// the 25 characters a typed file name keeps when `stem` has at most 8.
class FixtureFile {
 public:
  FixtureFile(std::string_view stem, std::string_view content)
      : name_(std::string(stem) + std::to_string(getpid()) + ".dat") {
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
