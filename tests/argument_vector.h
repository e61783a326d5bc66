#pragma once

#include <string>
#include <vector>

namespace testing_support {

// main's argc and argv for a test: the program's name, then `args`.
class ArgumentVector {
 public:
  ArgumentVector(const std::string& program, std::vector<std::string> args)
      : words_(std::move(args)) {
    words_.insert(words_.begin(), program);
    for (std::string& word : words_) pointers_.push_back(word.data());
    pointers_.push_back(nullptr);
  }
  ArgumentVector(const ArgumentVector&) = delete;
  ArgumentVector& operator=(const ArgumentVector&) = delete;

  int argc() const { return static_cast<int>(words_.size()); }
  char** argv() { return pointers_.data(); }

 private:
  std::vector<std::string> words_;
  std::vector<char*> pointers_;
};

}  // namespace testing_support
