// The listing thresholds, seen where the count branches differ from the
// definition: a range used at every other address has no two adjacent free
// addresses, yet a count branch prints a count.
#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace address_tests {
namespace {

class EveryOtherAddressUsed : public ::testing::Test {
 protected:
  // Used: the odd addresses 1, 3, ..., 300001; x = 1.
  static std::string input(const std::string& a, const std::string& b) {
    std::string text = "150001 1\n";
    for (int v = 1; v <= 300001; v += 2) text += std::to_string(v) + "\n";
    return text + a + " " + b + "\n";
  }

  static void expect(const std::string& a, const std::string& b, const std::string& sorted_answer,
                     const std::string& edges_answer) {
    const std::string text = input(a, b);
    for (const std::string program : {"zorv_sorted", "zorv_vesk_subtask2", "zorv_vesk_subtask3"}) {
      EXPECT_TRUE(harness::Answered(harness::run_solver(program, text), sorted_answer)) << program;
    }
    EXPECT_TRUE(harness::Answered(harness::run_solver("zorv_sorted_edges", text), edges_answer));
    for (const std::string program : {"zorv_hash_up", "zorv_hash_down"}) {
      EXPECT_TRUE(harness::Answered(harness::run_solver(program, text), kNoPairLine)) << program;
    }
    // The scan's parser reads 4.147.224 the same way.
    EXPECT_TRUE(harness::Answered(harness::run_solver("zorv_sorted_scan", text), "-1"));
  }
};

// 4.147.224 is 300000.
TEST_F(EveryOtherAddressUsed, RangeOf300000AddressesIsListed) {
  expect("1", "4.147.224", kNoPairLine, kNoPairLine);
}

TEST_F(EveryOtherAddressUsed, RangeOf300001AddressesIsOnlyCountedBySortedButListedByEdges) {
  // zorv_sorted: S - 2 - k = 300001 - 2 - 150000; zorv_sorted_edges: D = 300000 still lists.
  expect("0", "4.147.224", "149999\n", kNoPairLine);
}

TEST_F(EveryOtherAddressUsed, EdgeDifferenceOf300001IsOnlyCounted) {
  // zorv_sorted: 300002 - 2 - 150001; zorv_sorted_edges: D - 1 - g = 300001 - 1 - 150001.
  expect("0", "4.147.225", "149999\n", "149999\n");
}

TEST_F(EveryOtherAddressUsed, SubtaskOneRefusesSoManyAddresses) {
  EXPECT_TRUE(harness::Aborted(harness::run_solver("zorv_vesk_subtask1", input("1", "4.147.224")),
                               "Assertion failed: x == 1 && n <= 256, file zorv_vesk_subtask1, line 33\n"));
}

}  // namespace
}  // namespace address_tests
