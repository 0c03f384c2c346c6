// zorv_sorted_scan: its own character-level parser, the bare answer form,
// and a short input that leaves the last token in place.
#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace address_tests {
namespace {

TEST(SortedScan, EdgeCases) {
  expect_answers("zorv_sorted_scan",
                 {
                     {"0 1 5 7", "1"},
                     {"0 1 5 5", "-1"},
                     {"0 1 7 5", "-1"},
                     {"1 1 5 5 5", "-1"},
                     {"1 1 9 1 4", "2"},
                     {"2 1 2 5 1 6", "2"},
                     {"1 1 3 1 4", "1"},
                     {"1 1 1 1 3", "0"},
                     {"1 1 1 0 3", "1"},
                     {"2 1 2 4 1 5", "-1"},
                     {"3 1 1 2 3 1 3", "-1"},
                     {"2 1 3 3 1 6", "2"},  // the repeat is subtracted twice; exact answer 3
                     {"3 1 2 2 4 1 5", "-1"},  // the repeat lies below the candidate: no gap
                     {"2 1 9 1 1 9", "5"},
                     {"0 1 0 255.255.255.255.255.255.255.255", std::to_string(kTop - 1)},
                     {"1 1 18446744073709551615 18446744073709551613 18446744073709551615", "0"},
                     // A used address far from the bisection point does not count.
                     {"3 1 0 1 18446744073709551615 5 9", "3"},
                 });
}

TEST(SortedScan, ParsesEveryByteAsADigit) {
  expect_answers("zorv_sorted_scan",
                 {
                     {"0 1 1.-1 1.2", "30"},                         // 1.-1 is 227
                     {"0 1 .5 1.", "250"},                           // 5 and 256
                     {"0 1 a 1a", "9"},                              // 49 and 59
                     {"0 1 0 -1", std::to_string(kTop - 28 - 1)},    // -1 is 2^64 - 29
                     {"0 1 0 +5", std::to_string(kTop - 44 - 1)},    // +5 is 2^64 - 45
                     {"0 1 0 99999999999", "99999999998"},           // no 32-bit limit
                     {"0 1 0 18446744073709551617", "0"},            // taken modulo 2^64: 1
                     {"0 1 0 1..2", std::to_string(65536 + 2 - 1)},  // an empty group is 0
                     {"0 1 0 \xff", std::to_string(kTop - 48 - 1)},  // byte 255 counts as -1
                     {"0 1 0 1.0.0.0.0.0.0.0.5", "4"},               // the first group shifted out
                 });
}

TEST(SortedScan, CountIsTheLow32BitsOfNAsSigned) {
  expect_answers("zorv_sorted_scan", {
                                         {"4294967296 1 5 7", "1"},            // count 0
                                         {"4294967295 1 5 7", "1"},            // count -1
                                         {"-1 1 5 7", "1"},                    // 2^64 - 1, count -1
                                         {"4294967297 1 6 5 7", "-1"},         // count 1
                                         {"4294967297 1 6 5 8", "1"},          // count 1, 6 used
                                         {"2147483648 1 5 7", "1"},            // count -2^31
                                         {"0 18446744073709551615 5 7", "1"},  // x is not used
                                     });
}

// Missing tokens take the value of the last one read, 0 before any.
TEST(SortedScan, ShortInputRepeatsTheLastToken) {
  expect_answers("zorv_sorted_scan", {
                                         {"0 1 5", "-1"},
                                         {"0 1", "-1"},
                                         {"2 1 3", "-1"},
                                         {"3 1 5 1 9", "-1"},
                                     });
}

// Every missing used address, and a and b, are copies of the last token, so
// the range is one address and the answer -1, however large the count: also
// for the address 2^64 - 1, whose repeats must not open a gap above it.
TEST(SortedScan, ShortInputWithAnyCountAnswersMinusOne) {
  for (const std::string count : {"1", "2", "3", "1000", "2147483647"}) {
    for (const std::string tokens :
         {" 5", " 0 1", " 18446744073709551615", " 18446744073709551615 18446744073709551615"}) {
      SCOPED_TRACE(count + tokens);
      EXPECT_TRUE(harness::Answered(harness::run_solver("zorv_sorted_scan", count + " 1" + tokens), "-1"));
    }
  }
}

// Past 2^64 - 1 the next candidate is 2^64, not 0: a repeat of 2^64 - 1 in
// the range opens no gap below it.
TEST(SortedScan, RepeatedTopAddressOpensNoGap) {
  const std::string top = std::to_string(kTop);
  const std::string below = std::to_string(kTop - 1);
  const std::string two_below = std::to_string(kTop - 2);
  const std::string three_below = std::to_string(kTop - 3);
  expect_answers(
      "zorv_sorted_scan",
      {
          {"3 1 " + below + " " + top + " " + top + " " + two_below + " " + top, "-1"},
          {"2 1 " + below + " " + top + " " + two_below + " " + top, "-1"},
          {"2 1 " + top + " " + top + " " + top + " " + top, "-1"},
          {"3 1 " + top + " " + top + " " + top + " " + below + " " + top, "-1"},
          // A real free pair below is still found, and every repeat subtracted:
          // 4 - 1 - 2 - 3 modulo 2^64, where the exact answer is 1.
          {"3 1 " + top + " " + top + " " + top + " " + three_below + " " + top, std::to_string(kTop)},
      });
}

TEST(SortedScan, HeaderThatIsNotTwoIntegersIsRejected) {
  for (const std::string input : {"", "x 1 5 7", "0 y 5 7", "5", "18446744073709551616 1 5 7"}) {
    SCOPED_TRACE("\"" + input + "\"");
    EXPECT_TRUE(harness::Rejected(harness::run_solver("zorv_sorted_scan", input)));
  }
}

}  // namespace
}  // namespace address_tests
