#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "harness/expectations.h"
#include "harness/run_solver.h"
#include "reference.h"

namespace {

using cycpal_test::expected_output;

void append_all_words(const std::string& alphabet, std::size_t max_length, std::vector<std::string>& out) {
  std::vector<std::string> level = {""};
  for (std::size_t length = 1; length <= max_length; ++length) {
    std::vector<std::string> next;
    for (const std::string& w : level)
      for (char c : alphabet) next.push_back(w + c);
    out.insert(out.end(), next.begin(), next.end());
    level = std::move(next);
  }
}

// Every token over two letters up to length 10, over three letters up to
// length 5, and random tokens over two to four byte values, with byte 0 and
// bytes above 127 among them (fixed seed).
const std::vector<std::string>& family() {
  static const std::vector<std::string> tokens = [] {
    std::vector<std::string> all;
    append_all_words("ab", 10, all);
    append_all_words("abc", 5, all);
    const std::vector<std::string> alphabets = {std::string("\0\xff", 2), std::string("a\x80\xc3", 3),
                                                std::string("xy\0z", 4), "\x7f\x80", "pq"};
    std::mt19937 rng(20261221);
    for (int k = 0; k < 300; ++k) {
      const std::string& alphabet = alphabets[static_cast<std::size_t>(k) % alphabets.size()];
      const std::size_t length = 1 + rng() % 24;
      std::string w;
      for (std::size_t p = 0; p < length; ++p) w += alphabet[rng() % alphabet.size()];
      all.push_back(w);
    }
    return all;
  }();
  return tokens;
}

constexpr std::size_t CHUNK = 64;

std::size_t chunk_count() { return (family().size() + CHUNK - 1) / CHUNK; }

using Param = std::tuple<std::string, std::size_t>;

// One solver on one slice of the family, so that ctest spreads the runs.
class CrossCheck : public ::testing::TestWithParam<Param> {};

TEST_P(CrossCheck, PrintsWhatItsExactnessStatesOnEveryToken) {
  const auto& [program, chunk] = GetParam();
  const std::vector<std::string>& tokens = family();
  const std::size_t end = std::min(tokens.size(), (chunk + 1) * CHUNK);
  for (std::size_t k = chunk * CHUNK; k < end; ++k) {
    SCOPED_TRACE("token #" + std::to_string(k) + " \"" + tokens[k] + "\"");
    EXPECT_TRUE(harness::Answered(harness::run_solver(program, tokens[k], harness::kStackAlreadyReserved), expected_output(program, tokens[k])));
  }
}

std::vector<std::size_t> all_chunks() {
  std::vector<std::size_t> chunks(chunk_count());
  for (std::size_t k = 0; k < chunks.size(); ++k) chunks[k] = k;
  return chunks;
}

INSTANTIATE_TEST_SUITE_P(Tokens, CrossCheck,
                         ::testing::Combine(::testing::ValuesIn(cycpal_test::deterministic_solvers),
                                            ::testing::ValuesIn(all_chunks())),
                         [](const ::testing::TestParamInfo<Param>& row) {
                           return std::get<0>(row.param) + "_" + std::to_string(std::get<1>(row.param));
                         });

// The references must themselves tell the variants apart, or the cross-check
// above proves little.
TEST(Reference, SeparatesTheInexactVariantsOnTheFamily) {
  std::size_t nofit = 0, fit_last = 0, half = 0, even = 0, odd = 0;
  for (const std::string& s : family()) {
    const std::string exact = expected_output("cycpal_naive", s);
    nofit += expected_output("cycpal_naive_nofit", s) != exact;
    fit_last += expected_output("cycpal_naive_fit_last", s) != exact;
    half += expected_output("cycpal_naive_half", s) != exact;
    even += expected_output("cycpal_manacher_even", s) != exact;
    odd += expected_output("cycpal_manacher_odd", s) != exact;
  }
  EXPECT_GT(nofit, 0u);
  EXPECT_GT(fit_last, 0u);
  EXPECT_GT(half, 0u);
  EXPECT_GT(even, 0u);
  EXPECT_GT(odd, 0u);
}

// The quadratic reference of the long-token tests against the cubic one.
TEST(Reference, CentreExpansionAgreesWithEveryRotation) {
  for (const std::string& s : family()) {
    SCOPED_TRACE("\"" + s + "\"");
    const cycpal_test::RotationPalindromes slow = cycpal_test::rotation_palindromes(s);
    const cycpal_test::RotationPalindromes fast = cycpal_test::centre_palindromes(s);
    ASSERT_EQ(fast.longest, slow.longest);
    ASSERT_EQ(fast.longest_even, slow.longest_even);
    ASSERT_EQ(fast.longest_odd, slow.longest_odd);
  }
}

// Sampling finds a lower bound; the few tokens here keep the runs short,
// since each makes about 10^8 / (2n) trials.
TEST(RandomSampling, PrintsAtLeastOneAndAtMostTheExactAnswer) {
  std::vector<std::string> tokens = {"abaab", "bbaaba", "abcdcbaxyz", "aabbaabbab", std::string("\0\xff\0", 3)};
  std::mt19937 rng(7);
  for (int k = 0; k < 4; ++k) {
    std::string w;
    for (int p = 0; p < 40; ++p) w += "ab"[rng() % 2];
    tokens.push_back(w);
  }
  for (const std::string& s : tokens) {
    SCOPED_TRACE("\"" + s + "\"");
    const harness::RunResult run = harness::run_solver("cycpal_random", s);
    ASSERT_EQ(run.exit_code, 0) << harness::describe(run);
    ASSERT_TRUE(run.err.empty()) << harness::describe(run);
    ASSERT_FALSE(run.out.empty());
    ASSERT_EQ(run.out.back(), '\n');
    const int printed = std::stoi(run.out);
    EXPECT_GE(printed, 1);
    EXPECT_LE(printed, cycpal_test::rotation_palindromes(s).longest);
  }
}

// Tokens on which any drawn centre, or a fair share of them, gives the exact
// answer. In abba it is the even expansions that reach length n; in cbaab
// only position 5 carries 5, in the second copy of s, and one draw in ten
// falls there.
TEST(RandomSampling, PrintsTheAnswerEveryCentreOrMostCentresCarry) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"", "0\n"},  {"a", "1\n"},    {"ab", "1\n"},    {"abc", "1\n"},
      {"aa", "2\n"}, {"aba", "3\n"}, {"abba", "4\n"}, {"cbaab", "5\n"},
  };
  for (const auto& [token, printed] : rows) {
    SCOPED_TRACE("\"" + token + "\"");
    EXPECT_TRUE(harness::Answered(harness::run_solver("cycpal_random", token), printed));
  }
}

}  // namespace
