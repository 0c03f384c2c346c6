// Every program on a few hundred short, seeded random token sequences made
// of extreme and malformed tokens: each run must end with an answer in the
// program's form, the refusal of an instance outside its domain, or a
// failure stated for that program, never by a signal or an exception that
// nothing states, and within the 512 MB address-space cap.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "harness/run_solver.h"
#include "programs.h"

namespace robustness {
namespace {

constexpr int kSequencesPerProgram = 300;
// Short enough that the exponential methods stay quick: a valid tree has at
// most four vertices, a sequence pair at most ten values.
constexpr int kMaxTokens = 12;

const std::vector<std::string> kSmall = {"0", "1", "2", "3", "4", "-1"};
const std::vector<std::string> kExtreme = {"2147483647", "2147483648", "-2147483648", "-2147483649", "4294967296",
                                           "9223372036854775808", "1000000000000000000", "536870911", "536870912",
                                           "256", "257", "+7", "007", "+", "-", "-0"};
const std::vector<std::string> kDotted = {"1.2",   "1.2.3.4",  "255.255.255.255", "1..2",           ".5",
                                          "5.",    "1.-1",     "-1.5",            "1.256",          "0.0",
                                          "99999999999.1", "1.x", "1.2.3.4.5.6.7.8.9", "-1", "2147483648.0"};
const std::vector<std::string> kBytes = {"\xff", "a\x80" "b", "\xc3\xa9", "ab", "aba", "abba", "x", "\x7f", "a.b"};

std::string pick(const std::vector<std::string>& pool, std::mt19937_64& rng) {
  return pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng)];
}

std::string random_token(std::mt19937_64& rng) {
  const int kind = std::uniform_int_distribution<int>(0, 19)(rng);
  if (kind < 10) return pick(kSmall, rng);
  if (kind < 15) return pick(kExtreme, rng);
  if (kind < 18) return pick(kDotted, rng);
  return pick(kBytes, rng);
}

std::string random_sequence(std::mt19937_64& rng) {
  const int count = std::uniform_int_distribution<int>(0, kMaxTokens)(rng);
  std::string text;
  for (int k = 0; k < count; ++k) {
    if (k > 0) text += std::uniform_int_distribution<int>(0, 3)(rng) == 0 ? "\n" : " ";
    text += random_token(rng);
  }
  if (std::uniform_int_distribution<int>(0, 1)(rng) == 0) text += "\n";
  return text;
}

// A fixed seed per program, the same on every machine.
std::uint64_t seed_of(std::string_view name) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return hash;
}

class RandomTokens : public ::testing::TestWithParam<Program> {};

TEST_P(RandomTokens, EndOnlyInStatedWays) {
  const Program& program = GetParam();
  std::mt19937_64 rng(seed_of(program.name));
  // cycpal_random spends about TRIAL_BUDGET / 2 comparisons on every token
  // below 5 * 10^7 bytes, and reads only the first token; its sequences are
  // run once per distinct first token.
  const bool first_token_only = program.name == "cycpal_random";
  std::set<std::string> first_tokens;
  for (int k = 0; k < kSequencesPerProgram; ++k) {
    const std::string input = random_sequence(rng);
    if (first_token_only && !first_tokens.insert(input.substr(0, input.find_first_of(" \n"))).second) continue;
    const harness::RunResult run = harness::run_solver(program.name, input, harness::kCappedShortInput);
    const std::string wrong = unexpected_ending(program, input, run);
    EXPECT_TRUE(wrong.empty()) << program.name << " on \"" << input << "\": " << wrong;
  }
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, RandomTokens, ::testing::ValuesIn(all_programs()),
                         [](const ::testing::TestParamInfo<Program>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace robustness
