// zorv_sorted_edges: the edge tests in place of sentinels, and its
// threshold on eb - ea.
#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace address_tests {
namespace {

TEST(SortedEdges, EdgeCases) {
  expect_answers("zorv_sorted_edges",
                 {
                     {"0 1 5 7", "1\n"},
                     {"0 1 5 6", "0\n"},
                     {"0 1 5 5", kNoPairLine},
                     {"1 1 5 5 5", kNoPairLine},
                     {"1 1 0 0 0", kNoPairLine},
                     {"1 1 -1 -1 -1", kNoPairLine},
                     {"2 1 2 5 1 6", "2\n"},  // the gap test alone
                     {"1 1 3 1 4", "1\n"},    // the low edge alone
                     {"1 1 1 1 3", "0\n"},    // the high edge alone
                     {"2 1 2 4 1 5", kNoPairLine},
                     {"3 1 1 2 3 1 3", kNoPairLine},
                     {"3 1 3 1 2 1 3", kNoPairLine},
                     {"2 1 3 3 1 6", "2\n"},  // repeated, subtracted twice; exact answer 3
                     {"2 1 2 2 1 3", kNoPairLine},
                     {"1 1 1 0 3", "1\n"},
                     {"1 1 -3 -5 -1", "2\n"},
                     {"1 1 -2 -3 -1", kNoPairLine},
                     {"2 1 0 -1 0 -1", line(kTop - 3)},
                     {"0 1 0 -1", line(kTop - 1)},
                     // D = 300000 lists; D = 300001 only counts.
                     {"0 1 0 4.147.224", "299999\n"},
                     {"0 1 0 4.147.225", "300000\n"},
                     {"1 1 7 0 4.147.225", "299999\n"},
                     {"2 1 7 7 0 4.147.225", "299998\n"},
                     // Reversed ranges: a wide wrapped D counts, a narrow one lists nothing.
                     {"0 1 7 5", line(kTop - 2)},
                     {"0 1 -1 5", "5\n"},
                 });
}

}  // namespace
}  // namespace address_tests
