// Every solver against the exhaustive reference: on every pair of short 0/1
// sequences up to five elements, on random longer ones, and on random
// sequences of other and negative values.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>

#include "reference.h"
#include "solvers.h"

namespace common_subsequence_test {
namespace {

using Answer = std::optional<long>;

int ones(const Sequence& s, std::size_t from) {
  return static_cast<int>(std::count(s.begin() + static_cast<std::ptrdiff_t>(std::min(from, s.size())), s.end(), 1));
}

// What lcnds01_bsearch_noempty is stated to print for 0/1 sequences: the
// exact answer, unless every longest common subsequence is made of ones
// only; then the larger of the best length with a zero and its all-ones
// candidate, the ones after the first elements when both are 1.
long noempty_answer(const Sequence& a, const Sequence& b, int exact) {
  const int with_a_zero = longest_common_nondecreasing(a, b, /*needs_a_zero=*/true);
  if (with_a_zero == exact) return exact;
  const bool both_start_with_one = !a.empty() && !b.empty() && a[0] == 1 && b[0] == 1;
  const int all_ones = both_start_with_one ? std::min(ones(a, 1), ones(b, 1)) : 0;
  return std::max(with_a_zero, all_ones);
}

// Each solver's claim for 0/1 sequences: five are exact, the all-ones
// candidate of lcnds01_bsearch_noempty leaves out the first elements, the
// counting formula is never below and the shared cut never above the exact
// answer, and both are exact on sorted sequences.
void check_binary_claims(const Sequence& a, const Sequence& b) {
  const std::string input = instance(a, b);
  SCOPED_TRACE(input);
  const int exact = longest_common_nondecreasing(a, b);
  for (const Solver& solver : {kBrute, kCubic, kTable, kLinear, kBsearch}) {
    EXPECT_EQ(answer_of(solver, input), Answer(exact)) << solver.program;
  }
  EXPECT_EQ(answer_of(kBsearchNoEmpty, input), Answer(noempty_answer(a, b, exact)));
  const Answer count = answer_of(kCount, input);
  const Answer same_cut = answer_of(kSameCut, input);
  ASSERT_TRUE(count && same_cut);
  EXPECT_GE(*count, exact);
  EXPECT_LE(*same_cut, exact);
  if (is_sorted_binary(a) && is_sorted_binary(b)) {
    EXPECT_EQ(*count, exact);
    EXPECT_EQ(*same_cut, exact);
  }
}

// The first sequence is fixed per test, so that the pairs are spread over
// tests that run in parallel.
class EveryBinaryPair : public ::testing::TestWithParam<Sequence> {};

TEST_P(EveryBinaryPair, MeetsEachSolversClaim) {
  for (const Sequence& b : all_binary_sequences(5)) check_binary_claims(GetParam(), b);
}

std::string sequence_name(const ::testing::TestParamInfo<Sequence>& info) {
  std::string name = "a_";
  for (const int value : info.param) name += std::to_string(value);
  return info.param.empty() ? "a_empty" : name;
}

INSTANTIATE_TEST_SUITE_P(UpToFiveEach, EveryBinaryPair, ::testing::ValuesIn(all_binary_sequences(5)), sequence_name);

Sequence random_sequence(std::mt19937& random, int max_length, const std::vector<int>& values) {
  std::uniform_int_distribution<int> length(0, max_length);
  std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
  Sequence s(static_cast<std::size_t>(length(random)));
  for (int& value : s) value = values[pick(random)];
  return s;
}

// Few distinct values, so that common elements are frequent: a narrow range
// with negatives, and a pool drawn from the whole 32-bit range with its ends.
std::vector<int> value_pool(std::mt19937& random, bool wide) {
  if (!wide) return {-2, -1, 0, 1, 2};
  std::uniform_int_distribution<int> any(INT_MIN, INT_MAX);
  return {INT_MIN, INT_MAX, any(random), any(random), any(random), 0, 1};
}

class RandomValues : public ::testing::TestWithParam<unsigned> {};

// Beyond the pairs that are all tried: lengths 5 to 8.
TEST_P(RandomValues, LongerBinaryPairsMeetEachSolversClaim) {
  std::mt19937 random(GetParam() + 2000);
  std::uniform_int_distribution<int> length(5, 8);
  for (int round = 0; round < 16; ++round) {
    Sequence a(static_cast<std::size_t>(length(random)));
    Sequence b(static_cast<std::size_t>(length(random)));
    for (Sequence* s : {&a, &b}) {
      for (int& value : *s) value = static_cast<int>(random() % 2);
    }
    // Sorted pairs now and then, where the two bounds must be exact.
    if (round % 4 == 0) {
      std::sort(a.begin(), a.end());
      std::sort(b.begin(), b.end());
    }
    check_binary_claims(a, b);
  }
}

// lcnds_brute and lcnds_cubic are exact for any values; lcnds01_table is the
// exact answer over the zeros and ones alone; a shared cut is always a real
// common subsequence.
TEST_P(RandomValues, AnyValueSolversAreExact) {
  std::mt19937 random(GetParam());
  for (int round = 0; round < 12; ++round) {
    const std::vector<int> values = value_pool(random, round % 2 == 1);
    const Sequence a = random_sequence(random, 8, values);
    const Sequence b = random_sequence(random, 8, values);
    const std::string input = instance(a, b);
    SCOPED_TRACE(input);
    const int exact = longest_common_nondecreasing(a, b);
    EXPECT_EQ(answer_of(kBrute, input), Answer(exact));
    EXPECT_EQ(answer_of(kCubic, input), Answer(exact));
    EXPECT_EQ(answer_of(kTable, input),
              Answer(longest_common_nondecreasing(only_zeros_and_ones(a), only_zeros_and_ones(b))));
    const Answer same_cut = answer_of(kSameCut, input);
    ASSERT_TRUE(same_cut);
    EXPECT_LE(*same_cut, exact);
  }
}

// Longer sequences than the pair enumeration reaches: the cubic table
// against the reference, and the 0/1 solvers against the cubic table.
TEST_P(RandomValues, LongerSequencesAgreeWithTheCubicTable) {
  std::mt19937 random(GetParam() + 1000);
  for (int round = 0; round < 4; ++round) {
    const Sequence a = random_sequence(random, 13, value_pool(random, round % 2 == 1));
    const Sequence b = random_sequence(random, 40, value_pool(random, round % 2 == 1));
    const std::string input = instance(a, b);
    SCOPED_TRACE(input);
    EXPECT_EQ(answer_of(kCubic, input), Answer(longest_common_nondecreasing(a, b)));
  }
  for (int round = 0; round < 6; ++round) {
    const Sequence a = random_sequence(random, 60, {0, 1});
    const Sequence b = random_sequence(random, 60, {0, 1});
    const std::string input = instance(a, b);
    SCOPED_TRACE(input);
    const Answer exact = answer_of(kCubic, input);
    ASSERT_TRUE(exact);
    for (const Solver& solver : {kTable, kLinear, kBsearch}) {
      EXPECT_EQ(answer_of(solver, input), exact) << solver.program;
    }
    EXPECT_LE(answer_of(kBsearchNoEmpty, input), exact);
    EXPECT_GE(answer_of(kCount, input), exact);
    EXPECT_LE(answer_of(kSameCut, input), exact);
  }
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, RandomValues, ::testing::Range(0U, 16U));

}  // namespace
}  // namespace common_subsequence_test
