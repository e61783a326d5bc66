#include "common/proof/number_format_proof.h"

#include <gtest/gtest.h>

#include <thread>

namespace common {

namespace {

// The reduced form of build/bin/number_format_proof: the special values and
// two hundred thousand values in all, every form, against the reference.
TEST(NumberFormatProof, DigitsMatchTheReferenceFormatter) {
  proof::Tally tally = proof::CompareSpread(200'000, std::thread::hardware_concurrency());
  EXPECT_EQ(tally.values, 200'000u);
  EXPECT_EQ(tally.mismatches, 0u) << tally.first_mismatch;
}

}  // namespace

}  // namespace common
