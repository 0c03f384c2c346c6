// zorv_sorted, which the three subtask programs run unchanged inside their
// limits: every case here has x = 1 and few used addresses, so all four
// print the same.
#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace address_tests {
namespace {

const std::string kSortedFamily[] = {"zorv_sorted", "zorv_vesk_subtask1", "zorv_vesk_subtask2",
                                     "zorv_vesk_subtask3"};

TEST(SortedGapSearch, EdgeCases) {
  const std::vector<Case> cases = {
      {"0 1 5 6", "0\n"},
      {"0 1 5 7", "1\n"},
      {"0 1 5 5", kNoPairLine},
      {"1 1 6 5 7", kNoPairLine},
      {"3 1 2 4 6 1 7", kNoPairLine},
      {"2 1 3 5 1 6", "2\n"},
      {"2 1 9 1 1 9", "5\n"},
      {"2 1 1.2 1.4 1.1 1.5", kNoPairLine},
      {"3 1 1 2 3 1 3", kNoPairLine},
      // Both ends of the address values, where the sentinels leave 64 bits.
      {"1 1 1 0 2", kNoPairLine},
      {"0 1 0 0", kNoPairLine},
      {"1 1 2 0 3", "1\n"},
      {"0 1 -1 -1", kNoPairLine},
      {"0 1 -2 -1", "0\n"},
      {"1 1 -2 -3 -1", kNoPairLine},
      {"1 1 -1 -3 -1", "0\n"},
      {"2 1 0 -1 0 -1", line(kTop - 3)},
      // The whole address space: S wraps to 0 and the listing branch runs.
      {"0 1 0 -1", line(kTop - 1)},
      {"1 1 7 0 -1", line(kTop - 2)},
      {"2 1 7 7 0 -1", line(kTop - 3)},
      // Repeated entries are subtracted once each; the exact answer is 3.
      {"2 1 3 3 1 6", "2\n"},
      // Count-only branch: S = 2^19 + 1, no adjacency test.
      {"0 1 1.0.0 9.0.0", line((1u << 19) - 1)},
      {"1 1 5.0.0 1.0.0 9.0.0", line((1u << 19) - 2)},
      {"2 1 5.0.0 5.0.0 1.0.0 9.0.0", line((1u << 19) - 3)},
      {"2 1 1.0.0 9.0.0 1.0.0 9.0.0", line((1u << 19) - 3)},  // used at both ends
      // Reversed ranges: -1 for ea = eb + 1, else the wrapped count.
      {"0 1 7 5", line(kTop - 2)},
      {"0 1 6 5", kNoPairLine},
      {"1 1 5 6 5", kNoPairLine},
      {"0 1 1 0", kNoPairLine},
  };
  for (const std::string& program : kSortedFamily) expect_answers(program, cases);
}

}  // namespace
}  // namespace address_tests
