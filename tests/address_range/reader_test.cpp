// The address reader and the header of the seven programs that read with
// std::stoi, and the failures that all of them share.
#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace address_tests {
namespace {

using namespace std::string_literals;

struct TokenValue {
  std::string token;
  std::uint64_t value;
};

// With no used address, [0, v] holds v + 1 free addresses in every program.
TEST(AddressReader, FoldsGroupsBase256InEveryProgram) {
  const TokenValue cases[] = {{"1.2", 258},
                              {"1.0", 256},
                              {"0.255", 255},
                              {"1.256", 512},
                              {"2.0", 512},
                              {"1.-1", 255},
                              {"007", 7},
                              {"+5", 5},
                              {"5x", 5},
                              {"-1", kTop},
                              {"1.0.0.0.0.0.0.0.5", 5},
                              {"255.255.255.255.255.255.255.255", kTop},
                              {"2147483647", 2147483647},
                              {"-2147483648", kTop - 2147483647},
                              {"1.2.3.4", 0x01020304},
                              {"1.2.3.4.5.6.7.8", 0x0102030405060708},
                              // The longest run of digits, however many leading zeros.
                              {"00000000000000000000000000007", 7},
                              {"-00000000000000000002147483648", kTop - 2147483647},
                              // The bytes just below and above the digits end the run.
                              {"5/", 5},
                              {"5:", 5},
                              // Whatever follows the digits is ignored, null characters too.
                              {"+0.1\xff", 1},
                              {"1.2\0003"s, 258}};
  for (const std::string& program : kStoiPrograms) {
    for (const TokenValue& c : cases) {
      SCOPED_TRACE(program + " on " + c.token);
      EXPECT_TRUE(harness::Answered(harness::run_solver(program, "0 1 0 " + c.token), line(c.value - 1)));
    }
  }
}

// The first group that fails decides, in token order and from token to token.
TEST(AddressReader, UnconvertibleGroupEndsEveryProgramThroughStoi) {
  struct Failure {
    std::string input;
    std::string exception;
  };
  const Failure cases[] = {{"0 1 0 1..2", "std::invalid_argument"},
                           {"0 1 .5 9", "std::invalid_argument"},
                           {"0 1 0 5.", "std::invalid_argument"},
                           {"0 1 x 9", "std::invalid_argument"},
                           {"0 1 0 -", "std::invalid_argument"},
                           {"1 1 1..2 0 9", "std::invalid_argument"},
                           {"0 1", "std::invalid_argument"},
                           {"0 1 5", "std::invalid_argument"},
                           {"2 1 3", "std::invalid_argument"},
                           {"0 1 0 2147483648", "std::out_of_range"},
                           {"0 1 -2147483649 5", "std::out_of_range"},
                           {"1 1 1.99999999999 0 9", "std::out_of_range"},
                           {"0 1 0 -21474836480", "std::out_of_range"},
                           {"0 1 0 +", "std::invalid_argument"},
                           {"0 1 0 +-1", "std::invalid_argument"},
                           {"0 1 0 \0005"s, "std::invalid_argument"},
                           {"0 1 0 1.9999999999999999999999", "std::out_of_range"},
                           {"0 1 0 -000000000002147483649", "std::out_of_range"},
                           {"0 1 0 1.x.9999999999", "std::invalid_argument"},
                           {"0 1 0 99999999999.x", "std::out_of_range"},
                           {"1 1 99999999999 0 x", "std::out_of_range"}};
  for (const std::string& program : kStoiPrograms) {
    for (const Failure& c : cases) {
      SCOPED_TRACE(program + " on " + c.input);
      EXPECT_TRUE(harness::TerminatedBy(harness::run_solver(program, c.input), c.exception, "stoi"));
    }
  }
}

TEST(AddressReader, HeaderThatIsNotTwoIntegersIsRejected) {
  for (const std::string& program : kStoiPrograms) {
    for (const std::string input : {"", "x 1 5 7", "0 y 5 7", "0", "2147483648 1 5 7", "0 -2147483649 5 7"}) {
      SCOPED_TRACE(program + " on \"" + input + "\"");
      EXPECT_TRUE(harness::Rejected(harness::run_solver(program, input)));
    }
  }
}

// The sorted programs hold the used addresses in a list of at most
// 536870911 entries, sized before the first address is read.
TEST(AddressReader, CountTheListCannotHoldEndsTheSortedProgramsThroughBadAlloc) {
  for (const std::string program :
       {"zorv_sorted", "zorv_vesk_subtask2", "zorv_vesk_subtask3", "zorv_sorted_edges"}) {
    for (const std::string input :
         {"-1 1", "-2147483648 1 5 7", "536870912 1", "2147483647 1 not-an-address"}) {
      SCOPED_TRACE(std::string(program) + " on " + input);
      EXPECT_TRUE(
          harness::TerminatedBy(harness::run_solver(program, input), "std::bad_alloc", "std::bad_alloc"));
    }
  }
}

// The hash set grows as addresses arrive: a negative count reads none, and a
// huge one reads until the input runs out.
TEST(AddressReader, HashProgramsSizeNothingFromTheCount) {
  for (const std::string program : {"zorv_hash_up", "zorv_hash_down"}) {
    SCOPED_TRACE(program);
    EXPECT_TRUE(harness::Answered(harness::run_solver(program, "-1 1 5 7"), "1\n"));
    EXPECT_TRUE(harness::Answered(harness::run_solver(program, "-2147483648 1 6 6"), kNoPairLine));
    EXPECT_TRUE(harness::TerminatedBy(harness::run_solver(program, "2147483647 1 5 7"),
                                      "std::invalid_argument", "stoi"));
  }
}

TEST(AddressReader, ExampleInstance) {
  for (const std::string& program : kStoiPrograms) {
    SCOPED_TRACE(program);
    EXPECT_TRUE(harness::Answered(harness::run_solver(program, "2 1\n3\n5\n1\n6\n"), "2\n"));
  }
}

}  // namespace
}  // namespace address_tests
