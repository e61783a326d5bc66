#include "common/proof/number_format_proof.h"

#include <gtest/gtest.h>

#include <thread>

namespace common {

namespace {

// The reduced form of build/bin/number_format_proof: the special values and
// a few hundred thousand of the spread, every form, against the reference.
TEST(NumberFormatProof, DigitsMatchTheReferenceFormatter) {
  proof::Tally tally = proof::CompareSpread(300'000, std::thread::hardware_concurrency());
  EXPECT_EQ(tally.values, 300'000u);
  EXPECT_EQ(tally.mismatches, 0u) << tally.first_mismatch;
}

}  // namespace

}  // namespace common
