#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/expectations.h"
#include "harness/run_solver.h"

namespace {

using namespace std::string_literals;

struct Printed {
  std::string program;
  int answer;
};

struct TokenCase {
  std::string input;
  std::vector<Printed> printed;
};

void expect_table(const std::vector<TokenCase>& table) {
  for (const TokenCase& row : table) {
    for (const Printed& p : row.printed) {
      // Adds the program and input to any failure report below, which otherwise wouldn't say which
      // row failed.
      SCOPED_TRACE(p.program + " on \"" + row.input + "\"");
      // EXPECT rather than ASSERT lets the remaining rows run after a failure.
      EXPECT_TRUE(harness::Answered(harness::run_solver(p.program, row.input), std::to_string(p.answer) + "\n"));
    }
  }
}

// Rows of one answer per program of `order`.
std::vector<TokenCase> table_of(const std::vector<std::string>& order,
                                const std::vector<std::pair<std::string, std::vector<int>>>& rows) {
  std::vector<TokenCase> table;
  for (const auto& [token, answers] : rows) {
    // The newline makes the empty token an input of one line break rather than no input at all.
    TokenCase row{token + "\n", {}};
    // Answers are matched to programs by position without a bounds check, so each row needs at
    // least as many answers as order has names.
    for (std::size_t k = 0; k < order.size(); ++k) row.printed.push_back({order[k], answers[k]});
    table.push_back(row);
  }
  return table;
}

// The naive expansions disagree exactly where fitting is skipped, delayed or
// confined to the second copy of s.
TEST(NaiveExpansion, PrintsEachVariantsOwnAnswer) {
  // The order of these names fixes the meaning of the columns below. For "aba" they read 3 for the
  // rotation answer, 6 for the whole of "abaaba", 2 for that 6 shrunk by twos to fit 3, 3 again
  // for the capped variant, and 1 for the second copy alone, where the "aa" at the seam doesn't
  // count.
  const std::vector<std::string> order = {"cycpal_naive",          "cycpal_naive_nofit", "cycpal_naive_fit_last",
                                          "cycpal_naive_capped",   "cycpal_naive_half"};
  const std::vector<std::pair<std::string, std::vector<int>>> rows = {
      {"", {0, 0, 0, 0, 0}},        {"a", {1, 2, 0, 1, 0}},       {"aa", {2, 4, 2, 2, 1}},
      {"ab", {1, 3, 1, 1, 1}},      {"aba", {3, 6, 2, 3, 1}},     {"aaa", {3, 6, 2, 3, 2}},
      {"aab", {3, 5, 3, 3, 2}},     {"abc", {1, 1, 1, 1, 1}},     {"abab", {3, 7, 3, 3, 3}},
      {"abba", {4, 8, 4, 4, 2}},    {"abcab", {3, 3, 3, 3, 3}},   {"bbaaba", {4, 4, 4, 4, 4}},
      {"aaaaaaa", {7, 14, 6, 7, 6}}, {"aaaaaaaa", {8, 16, 8, 8, 7}},
  };
  expect_table(table_of(order, rows));
}

TEST(Manacher, PrintsEachPassCombinationsOwnAnswer) {
  const std::vector<std::string> order = {"cycpal_manacher", "cycpal_manacher_even", "cycpal_manacher_odd"};
  const std::vector<std::pair<std::string, std::vector<int>>> rows = {
      {"", {1, 1, 1}},       {"a", {1, 1, 1}},      {"aa", {2, 2, 1}},     {"ab", {1, 1, 1}},
      {"aba", {3, 2, 3}},    {"aab", {3, 2, 3}},    {"abc", {1, 1, 1}},    {"abab", {3, 1, 3}},
      {"abba", {4, 4, 1}},   {"abcab", {3, 1, 3}},  {"aabaa", {5, 4, 5}},  {"abaaba", {6, 6, 5}},
      {"bbaaba", {4, 4, 3}}, {"aababb", {4, 4, 3}}, {"aaaaaaa", {7, 6, 7}}, {"aaaaaaaa", {8, 8, 7}},
      // Palindromes that end t with byte 0 just before them, of half-lengths
      // below and above eight: the zero that ends the string in memory would
      // extend each by one pair if it were compared.
      {"x\0abcdefggfedcba"s, {14, 14, 1}},       {"x\0abcdefgfedcba"s, {13, 1, 13}},
      {"x\0abcdefghijjihgfedcba"s, {20, 20, 1}}, {"x\0abcdefghijkjihgfedcba"s, {21, 1, 21}},
      // The same at the start of t: no byte before t[0] may be compared.
      {"abcdefggfedcbaxy", {14, 14, 1}},       {"abcdefgfedcbaxy", {13, 1, 13}},
      {"abcdefghijjihgfedcbaxy", {20, 20, 1}}, {"abcdefghijkjihgfedcbaxy", {21, 1, 21}},
  };
  expect_table(table_of(order, rows));
}

TEST(Hashing, PrintsTheExactAnswerOnSmallTokens) {
  // "abca" gives 2 because the rotation "aabc" brings its two end letters together. These inputs
  // carry no trailing newline, so the token is ended by the end of input.
  const std::vector<std::pair<std::string, int>> rows = {
      {"", 0},    {"a", 1},    {"ab", 1},     {"aa", 2},     {"abc", 1},         {"aab", 3},
      {"aba", 3}, {"aaa", 3},  {"abab", 3},   {"abca", 2},   {"bbaaba", 4},      {"abcdcbaxyz", 7},
      {"\xc3\xa9\xc3", 3},  // negative character values: cycpal_hash_mod stores negative prefix entries
  };
  std::vector<TokenCase> table;
  for (const auto& [token, answer] : rows)
    table.push_back({token, {{"cycpal_hash64", answer}, {"cycpal_hash_mod", answer}, {"cycpal_hash64_capped", answer}}});
  expect_table(table);
}

// Only the first token counts, leading white space is skipped, and every
// other byte belongs to the token.
TEST(TokenInput, ReadsOneWhitespaceDelimitedToken) {
  // The explicit length 3 keeps the zero byte in the string, since building it from the literal
  // alone would stop after the first "a".
  const std::vector<std::pair<std::string, int>> rows = {
      {"ab ba\n", 1},       {"\n\n  \t aba", 3},  {" \n\t ", 0},          {"abba\nxyzzy", 4},
      {std::string("a\0a", 3), 3},  {"\x80\x81\x80\x81", 3}, {"\xff\x7f", 1},
  };
  const std::vector<std::string> programs = {"cycpal_naive",    "cycpal_naive_capped",  "cycpal_hash64",
                                             "cycpal_hash_mod", "cycpal_hash64_capped", "cycpal_manacher"};
  for (const std::string& program : programs) {
    for (const auto& [input, answer] : rows) {
      // The table lists 0 for input without a token, but cycpal_manacher prints 1 there, so its
      // expectation is adjusted.
      const int printed = program == "cycpal_manacher" && answer == 0 ? 1 : answer;
      SCOPED_TRACE(program + " on \"" + input + "\"");
      EXPECT_TRUE(harness::Answered(harness::run_solver(program, input), std::to_string(printed) + "\n"));
    }
  }
}

}  // namespace
