// The programs' one-pass group conversion against std::stoi itself: random
// tokens of adversarial groups, each expectation computed here by splitting
// the token at its dots and converting the groups with std::stoi in order.
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "support.h"

namespace address_tests {
namespace {

using namespace std::string_literals;

struct Outcome {
  Answer value;           // set when every group converts
  std::string exception;  // else the type thrown for the first group that does not
};

Outcome stoi_reference(const std::string& token) {
  std::uint64_t v = 0;
  std::string group;
  for (const char c : token + '.') {
    if (c != '.') {
      group += c;
      continue;
    }
    try {
      v = v * 256 + static_cast<std::uint64_t>(std::stoi(group));
    } catch (const std::invalid_argument&) {
      return {std::nullopt, "std::invalid_argument"};
    } catch (const std::out_of_range&) {
      return {std::nullopt, "std::out_of_range"};
    }
    group.clear();
  }
  return {v, ""};
}

template <class Options>
const std::string& pick(const Options& options, std::mt19937_64& rng) {
  return options[rng() % std::size(options)];
}

// What stands before a group's digits, the digits, and what follows them:
// signs, runs at and beyond the 32-bit and 64-bit limits, leading zeros,
// and bytes that no number holds (null, above 127, letters). Most groups
// convert, so that a good share of the tokens do.
std::string random_group(std::mt19937_64& rng) {
  static const std::string kSigns[] = {"", "", "", "", "-", "-", "+"};
  static const std::string kLeads[] = {"+-", "-+", "--", "++", "x", "\0"s, "\xb5", "\x80-"};
  static const std::string kLimits[] = {"2147483647",
                                        "2147483648",
                                        "2147483646",
                                        "2147483649",
                                        "4294967295",
                                        "4294967296",
                                        "4294967297",
                                        "9223372036854775807",
                                        "9223372036854775808",
                                        "18446744073709551615",
                                        "18446744073709551616",
                                        "21474836470",
                                        "214748364",
                                        "0",
                                        "1"};
  static const std::string kTails[] = {"x",    "ab1", "+",    "-",         "-5",     "e9",
                                       "0x1f", "\0"s, "\xff", "7\xc3\xa9", "\00012"s};
  std::string group = rng() % 8 == 0 ? pick(kLeads, rng) : pick(kSigns, rng);
  switch (rng() % 16) {
    case 0:
      break;
    case 1:
      for (std::uint64_t length = 10 + rng() % 50; length > 0; --length) {
        group += static_cast<char>('0' + rng() % 10);
      }
      break;
    case 2:
      group += pick(kLimits, rng);
      break;
    case 3:
      // A digit more: 214748364 becomes each value around both 32-bit limits.
      group += pick(kLimits, rng);
      group += static_cast<char>('0' + rng() % 10);
      break;
    case 4:
    case 5:
      group +=
          std::string(rng() % 30, '0') + (rng() % 2 == 0 ? pick(kLimits, rng) : std::to_string(rng() % 256));
      break;
    case 6:
    case 7:
      group += std::to_string(rng() % (std::uint64_t{1} << 31));
      break;
    default:
      group += std::to_string(rng() % 256);
      break;
  }
  if (rng() % 5 == 0) group += pick(kTails, rng);
  return group;
}

// Never empty: an empty token can only be the end of the input.
std::string random_token(std::mt19937_64& rng) {
  const std::size_t groups = 1 + rng() % (rng() % 3 == 0 ? 9 : 4);
  std::string token = random_group(rng);
  for (std::size_t i = 1; i < groups; ++i) token += '.' + random_group(rng);
  return token.empty() ? random_token(rng) : token;
}

// The token with its unprintable bytes escaped, for failure messages.
std::string printable(const std::string& text) {
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) {
      shown += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      shown += escape;
    }
  }
  return shown;
}

class GroupConversion : public ::testing::TestWithParam<int> {};

// Every program that reads with std::stoi prints value - 1 for the range
// [0, value] without used addresses (-1 for the value 0). A failing token
// after a used address that fails as well: the used address decides.
TEST_P(GroupConversion, AgreesWithStoiOnAdversarialTokens) {
  std::mt19937_64 rng(static_cast<std::uint64_t>(GetParam()) * 7919 + 11);
  int converted = 0;
  for (int round = 0; round < 250; ++round) {
    const std::string& program = kStoiPrograms[static_cast<std::size_t>(round) % kStoiPrograms.size()];
    const std::string token = random_token(rng);
    const Outcome outcome = stoi_reference(token);
    if (rng() % 4 == 0) {
      std::string last = random_token(rng);
      while (stoi_reference(last).value) last = random_token(rng);
      const std::string input = "1 1 " + token + " 0 " + last + "\n";
      SCOPED_TRACE(program + " on " + printable(input));
      const std::string exception = outcome.value ? stoi_reference(last).exception : outcome.exception;
      EXPECT_TRUE(harness::TerminatedBy(harness::run_solver(program, input, harness::kStackAlreadyReserved),
                                        exception, "stoi"));
      continue;
    }
    const std::string input = "0 1 0 " + token + "\n";
    SCOPED_TRACE(program + " on " + printable(input));
    const harness::RunResult run = harness::run_solver(program, input, harness::kStackAlreadyReserved);
    if (outcome.value) {
      ++converted;
      EXPECT_TRUE(harness::Answered(run, *outcome.value == 0 ? kNoPairLine : line(*outcome.value - 1)));
    } else {
      EXPECT_TRUE(harness::TerminatedBy(run, outcome.exception, "stoi"));
    }
  }
  // The draw must keep a good share of tokens that convert.
  EXPECT_GE(converted, 50);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GroupConversion, ::testing::Range(0, 8));

}  // namespace
}  // namespace address_tests
