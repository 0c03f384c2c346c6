// Memory that follows the input: a count announces the used addresses, but
// room is only taken for those that arrive. Short inputs run with the
// child's address space capped, where a list sized from the count alone
// would fail to be created.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support.h"

namespace address_tests {
namespace {

// In the sanitizer build the harness caps each allocation in place of the
// address space.
harness::RunResult run_capped(const std::string& program, const std::string& input) {
  return harness::run_solver(program, input, harness::kCappedShortInput);
}

struct ShortInput {
  std::string input;
  std::string exception;
  std::string what;
};

// The addresses first .. first + count - 1, each after a space.
std::string ascending_addresses(int first, int count) {
  std::string text;
  for (int v = first; v < first + count; ++v) {
    text += ' ';
    text += std::to_string(v);
  }
  return text;
}

// Counts up to the largest the list can hold, on inputs that stop early or
// hold a bad token: the conversion ends the run, as without the cap.
TEST(ShortInput, HugeCountEndsAtTheConversionUnderTheCap) {
  // One address past the first room the list takes: it grows by doubling,
  // not to the announced 2^26 entries, which would fill the whole cap.
  const std::string past_first_room = "67108864 1" + ascending_addresses(0, 4097);
  // The hash set holds 0 apart from its array, so only addresses from 1 fill
  // the array past its first room.
  const std::string past_first_room_without_zero = "67108864 1" + ascending_addresses(1, 4097);
  const ShortInput cases[] = {
      {past_first_room, "std::invalid_argument", "stoi"},
      {past_first_room_without_zero, "std::invalid_argument", "stoi"},
      {past_first_room + " 1..2", "std::invalid_argument", "stoi"},
      {"100000000 1 1.2.3.4", "std::invalid_argument", "stoi"},
      {"536870911 1 1.2.3.4", "std::invalid_argument", "stoi"},
      {"536870911 1", "std::invalid_argument", "stoi"},
      {"536870911 1 1.2.3.4 5 6 7", "std::invalid_argument", "stoi"},
      {"536870911 1 1.2 x 5", "std::invalid_argument", "stoi"},
      {"536870911 1 1.2 99999999999 5", "std::out_of_range", "stoi"},
  };
  for (const std::string program : {"zorv_sorted", "zorv_vesk_subtask2", "zorv_vesk_subtask3",
                                    "zorv_sorted_edges", "zorv_hash_up", "zorv_hash_down"}) {
    for (const ShortInput& c : cases) {
      SCOPED_TRACE(std::string(program) + " on " + c.input);
      EXPECT_TRUE(harness::TerminatedBy(run_capped(program, c.input), c.exception, c.what));
    }
  }
  // Beyond the list's limit the sorted programs fail before reading.
  for (const std::string program :
       {"zorv_sorted", "zorv_vesk_subtask2", "zorv_vesk_subtask3", "zorv_sorted_edges"}) {
    EXPECT_TRUE(
        harness::TerminatedBy(run_capped(program, "536870912 1 0 -1"), "std::bad_alloc", "std::bad_alloc"))
        << program;
  }
  EXPECT_TRUE(harness::TerminatedBy(run_capped("zorv_vesk_subtask1", "256 1 1.2.3.4"),
                                    "std::invalid_argument", "stoi"));
  // A count whose low 32 bits are positive reads until the input runs out;
  // the missing a and b take the last token's value.
  EXPECT_TRUE(harness::Answered(run_capped("zorv_sorted_scan", "2147483647 1 1.2.3.4"), "-1"));
  EXPECT_TRUE(harness::Answered(run_capped("zorv_sorted_scan", "4294967295 1 5 7"), "1"));
}

// Used: the even addresses 0 .. 2(n - 1), shuffled, so that any address lost
// or read as something else changes the answer. [0, 2n - 2] holds no two
// adjacent free addresses; [0, 2n + 1] holds n + 2 free ones, the last three
// adjacent.
class EveryEvenAddressUsed : public ::testing::TestWithParam<int> {
 protected:
  // Precondition: n >= 1.
  static Instance instance(int n, std::uint64_t eb_past_last) {
    Instance result;
    for (int i = 0; i < n; ++i) result.used.push_back(2 * static_cast<std::uint64_t>(i));
    std::mt19937_64 rng(static_cast<std::uint64_t>(n));
    std::shuffle(result.used.begin(), result.used.end(), rng);
    result.eb = 2 * static_cast<std::uint64_t>(n - 1) + eb_past_last;
    return result;
  }

  static void expect_everywhere(const Instance& given, const std::string& answer) {
    std::mt19937_64 rng(given.used.size());
    const std::string input = input_text(given, 1, rng, true);
    const std::string plain_input = input_text(given, 1, rng, false);
    for (const std::string& program : kStoiPrograms) {
      if (program == "zorv_vesk_subtask1" && given.used.size() > 256) continue;
      EXPECT_TRUE(harness::Answered(run_capped(program, input), answer + "\n")) << program;
    }
    EXPECT_TRUE(harness::Answered(run_capped("zorv_sorted_scan", plain_input), answer));
  }
};

TEST_P(EveryEvenAddressUsed, EveryAddressIsKept) {
  const int n = GetParam();
  expect_everywhere(instance(n, 0), "-1");
  expect_everywhere(instance(n, 3), std::to_string(n));
}

INSTANTIATE_TEST_SUITE_P(Counts, EveryEvenAddressUsed, ::testing::Values(1, 256, 4097, 100000));

}  // namespace
}  // namespace address_tests
