#include <gtest/gtest.h>

#include <string>

#include "harness/expectations.h"
#include "harness/run_solver.h"

namespace {

struct Limit {
  std::string program;
  std::size_t longest_token;
};

// The hash tables hold the doubled string of the longest token in the
// domain and no more: one byte longer is refused before any table access.
class HashTableLimit : public ::testing::TestWithParam<Limit> {};

TEST_P(HashTableLimit, AnswersTheLongestTokenAndRefusesOneMore) {
  const Limit& limit = GetParam();
  const std::string longest(limit.longest_token, 'z');
  EXPECT_TRUE(harness::Answered(harness::run_solver(limit.program, longest),
                                std::to_string(limit.longest_token) + "\n"));
  EXPECT_TRUE(harness::Rejected(harness::run_solver(limit.program, longest + "z")));
}

INSTANTIATE_TEST_SUITE_P(Programs, HashTableLimit,
                         ::testing::Values(Limit{"cycpal_hash64", 1000002}, Limit{"cycpal_hash_mod", 1000002},
                                           Limit{"cycpal_hash64_capped", 1000001}),
                         [](const ::testing::TestParamInfo<Limit>& row) { return row.param.program; });

// More than TRIAL_BUDGET / 2 characters leave no trial at all.
TEST(RandomSampling, PrintsZeroWhenTheTokenLeavesNoTrial) {
  EXPECT_TRUE(harness::Answered(harness::run_solver("cycpal_random", std::string(50000001, 'a')), "0\n"));
  // At exactly TRIAL_BUDGET / 2 characters one trial runs, and every centre gives 1.
  std::string no_longer_palindrome;
  for (int k = 0; k < 12500000; ++k) no_longer_palindrome += "abcd";
  EXPECT_TRUE(harness::Answered(harness::run_solver("cycpal_random", no_longer_palindrome), "1\n"));
}

}  // namespace
