// zorv_hash_up and zorv_hash_down: exact on every instance, whatever the
// width of the range.
#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace address_tests {
namespace {

TEST(HashWalks, EdgeCases) {
  const std::vector<Case> cases = {
      {"0 1 5 7", "1\n"},
      {"0 1 5 5", kNoPairLine},
      {"1 1 5 5 5", kNoPairLine},
      {"0 1 7 5", kNoPairLine},
      {"0 1 0 -1", line(kTop - 1)},
      {"2 1 3 3 1 6", "3\n"},
      {"2 1 2 5 1 6", "2\n"},
      {"3 1 0 2 4 0 7", "3\n"},
      {"2 1 2 4 1 5", kNoPairLine},
      {"3 1 1 2 3 1 3", kNoPairLine},
      {"1 1 1 1 3", "0\n"},
      {"1 1 1 0 3", "1\n"},
      {"1 1 -3 -5 -1", "2\n"},
      {"2 1 -1 -1 -3 -1", "0\n"},
      {"3 1 -1 -1 -2 -3 -1", kNoPairLine},
      {"2 1 0 0 0 2", "0\n"},
      // Used addresses outside the range do not count.
      {"4 1 0 9 100 -1 1 8", "6\n"},
      // The whole space, used at every other address near both ends.
      {"4 1 0 2 -1 -3 0 -1", line(kTop - 5)},
  };
  expect_answers("zorv_hash_up", cases);
  expect_answers("zorv_hash_down", cases);
}

// Wide ranges whose only free pair lies at the far end of one walk and at
// the near end of the other: the far walk passes a long stretch used at
// every other address first.
TEST(HashWalks, WalkToTheFarEnd) {
  std::string odd = "50000 1\n";
  std::string even = "50000 1\n";
  for (int v = 1; v < 100000; v += 2) {
    odd += std::to_string(v) + "\n";
    even += std::to_string(v + 1) + "\n";
  }
  // In [0, 100001] the free pair is 100000, 100001 (odd used) or 0, 1 (even used).
  for (const std::string program : {"zorv_hash_up", "zorv_hash_down"}) {
    for (const std::string& used : {odd, even}) {
      SCOPED_TRACE(program);
      EXPECT_TRUE(harness::Answered(harness::run_solver(program, used + "0 100001\n"), "50000\n"));
      EXPECT_TRUE(harness::Answered(harness::run_solver(program, used + "1 99999\n"), kNoPairLine));
    }
  }
}

}  // namespace
}  // namespace address_tests
