#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <string>
#include <vector>

#include "harness/expectations.h"
#include "harness/run_solver.h"
#include "reference.h"

namespace {

std::string thue_morse(std::size_t length, char even, char odd) {
  std::string w;
  for (std::size_t k = 0; k < length; ++k) w += std::popcount(k) % 2 == 0 ? even : odd;
  return w;
}

std::string random_word(std::mt19937& rng, const std::string& alphabet, std::size_t length) {
  std::string w;
  for (std::size_t k = 0; k < length; ++k) w += alphabet[rng() % alphabet.size()];
  return w;
}

std::string repeated(const std::string& w, std::size_t length) {
  std::string r;
  while (r.size() < length) r += w;
  r.resize(length);
  return r;
}

// Tokens longer than a block of the searches (2048 positions of t, so n
// above 1024) and long enough for the word-wide expansions to meet every
// case: random words, long and periodic palindromes, Thue-Morse words whose
// hashes modulo 2^64 collide at many radii, a string whose hash modulo
// 1000000007 equals its reverse's placed where the searches of n = 1290
// reach radius 40, zero bytes and bytes above 127 (fixed seed).
const std::vector<std::string>& long_tokens() {
  static const std::vector<std::string> tokens = [] {
    std::mt19937 rng(20261226);
    const std::string collides_modulo_prime =
        "abaaabaababbbbbbaabaaabbaabbabaaabbbaabaababbaaabbbabaabbaabbbabbaaaaaababbabbbab";
    std::vector<std::string> all = {
        random_word(rng, "ab", 1025),
        random_word(rng, "ab", 2047),
        random_word(rng, "ab", 3001),
        random_word(rng, "abc", 1500),
        random_word(rng, std::string("\0\xff\x80", 3), 1800),
        std::string(1500, 'a'),
        std::string(1031, '\x9f'),
        repeated("ab", 2001),
        repeated("aab", 1700),
        repeated("abcba", 1203),
        thue_morse(1030, 'a', 'b'),
        thue_morse(2048, 'a', 'b'),
        thue_morse(3000, 'b', 'a'),
        thue_morse(2048, 'a', 'b') + thue_morse(2048, 'a', 'b') + "cc",
        thue_morse(512, '\x61', '\x9f') + std::string(700, '\0'),
        random_word(rng, "cdefgh", 700) + collides_modulo_prime + random_word(rng, "cdefgh", 509),
    };
    // Long palindromes inside random text, across block boundaries.
    for (const std::size_t length : {1100u, 2600u}) {
      std::string w = random_word(rng, "ab", length);
      std::string half = random_word(rng, "ab", 400);
      std::string mirrored = half;
      std::reverse(mirrored.begin(), mirrored.end());
      w.replace(length / 3, 801, half + "a" + mirrored);
      all.push_back(w);
    }
    return all;
  }();
  return tokens;
}

struct MethodRow {
  std::string program;
  int (*expected)(const std::string&);
};

int hash64_method(const std::string& s) { return cycpal_test::prefix_hash_method(s, false); }
int hash_mod_method(const std::string& s) { return cycpal_test::prefix_hash_method(s, true); }
int manacher_answer(const std::string& s) { return std::max(1, cycpal_test::centre_palindromes(s).longest); }
int manacher_even_answer(const std::string& s) {
  return std::max(1, cycpal_test::centre_palindromes(s).longest_even);
}
int manacher_odd_answer(const std::string& s) { return std::max(1, cycpal_test::centre_palindromes(s).longest_odd); }

class LongTokens : public ::testing::TestWithParam<MethodRow> {};

// The hashing solvers print what their methods give, collisions included;
// the Manacher solvers print their stated answers.
TEST_P(LongTokens, PrintWhatTheMethodGives) {
  const MethodRow& row = GetParam();
  const std::vector<std::string>& tokens = long_tokens();
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    SCOPED_TRACE("long token #" + std::to_string(k) + " of length " + std::to_string(tokens[k].size()));
    EXPECT_TRUE(harness::Answered(harness::run_solver(row.program, tokens[k], harness::kStackAlreadyReserved),
                                  std::to_string(row.expected(tokens[k])) + "\n"));
  }
}

void PrintTo(const MethodRow& row, std::ostream* os) { *os << row.program; }

INSTANTIATE_TEST_SUITE_P(Solvers, LongTokens,
                         ::testing::Values(MethodRow{"cycpal_hash64", hash64_method},
                                           MethodRow{"cycpal_hash_mod", hash_mod_method},
                                           MethodRow{"cycpal_hash64_capped", cycpal_test::capped_hash_method},
                                           MethodRow{"cycpal_manacher", manacher_answer},
                                           MethodRow{"cycpal_manacher_even", manacher_even_answer},
                                           MethodRow{"cycpal_manacher_odd", manacher_odd_answer}),
                         [](const ::testing::TestParamInfo<MethodRow>& row) { return row.param.program; });

// The family must hold tokens on which the hash methods are fooled, or the
// test above proves little about their probes.
TEST(LongTokenFamily, FoolsEveryHashMethod) {
  std::size_t hash64 = 0, hash_mod = 0, capped = 0;
  for (const std::string& s : long_tokens()) {
    const int exact = cycpal_test::centre_palindromes(s).longest;
    hash64 += hash64_method(s) != exact;
    hash_mod += hash_mod_method(s) != exact;
    capped += cycpal_test::capped_hash_method(s) != exact;
  }
  EXPECT_GT(hash64, 0u);
  EXPECT_GT(hash_mod, 0u);
  EXPECT_GT(capped, 0u);
}

}  // namespace
