// number_format_proof [COUNT]: writes COUNT values (default ten million) of
// the proof's spread in every form with the number writer and with the
// reference formatter, and fails on the first text that differs.

#include "common/proof/number_format_proof.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
  std::uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10'000'000;
  auto start = std::chrono::steady_clock::now();
  common::proof::Tally tally =
      common::proof::CompareSpread(count, std::max(1u, std::thread::hardware_concurrency()));
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%llu values, %llu texts compared in %.1f s: %llu differ\n",
              static_cast<unsigned long long>(tally.values),
              static_cast<unsigned long long>(tally.texts), seconds,
              static_cast<unsigned long long>(tally.mismatches));
  if (tally.mismatches != 0) {
    std::printf("first: %s\n", tally.first_mismatch.c_str());
    return 1;
  }
  return 0;
}
