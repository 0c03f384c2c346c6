// The limit checks of the three subtask programs: the report, the place of
// each check among the failures, and the largest x each one accepts.
#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace address_tests {
namespace {

const std::string kCheck1 = "Assertion failed: x == 1 && n <= 256, file zorv_vesk_subtask1, line 33\n";
// Small x passes outright; otherwise both ends of the range must divide by p to the same block
// number. The table's rows fit p = 256 at x = 2: 1.5 and 1.9 are 261 and 265, both in block 1,
// while 2.0 is 512, in block 2.
const std::string kCheck2 =
    "Assertion failed: x <= 1 || ea / p == eb / p, file zorv_vesk_subtask2, line 43\n";
const std::string kCheck3 =
    "Assertion failed: x <= 3 || ea / p == eb / p, file zorv_vesk_subtask3, line 43\n";

struct SubtaskCase {
  std::string program;
  std::string input;
  std::string expected_out;  // empty: the check fails
};

TEST(SubtaskChecks, InsideAndOutsideTheLimits) {
  const SubtaskCase cases[] = {
      {"zorv_vesk_subtask1", "0 1 300 305", "4\n"},
      {"zorv_vesk_subtask1", "0 2 300 305", ""},
      {"zorv_vesk_subtask1", "0 0 300 305", ""},
      {"zorv_vesk_subtask1", "2 2 1.1 1.2 1.0 1.9", ""},
      {"zorv_vesk_subtask2", "0 2 1.5 1.9", "3\n"},
      {"zorv_vesk_subtask2", "0 2 1.5 2.0", ""},
      {"zorv_vesk_subtask2", "0 1 1.5 2.0", "250\n"},
      {"zorv_vesk_subtask2", "0 -7 0 -1", line(kTop - 1)},
      {"zorv_vesk_subtask2", "0 4 1.2.3.4 1.2.4.9", "260\n"},
      {"zorv_vesk_subtask2", "0 4 1.2.3.4 2.0.0.0", ""},
      {"zorv_vesk_subtask2", "0 2 2.0 1.5", ""},  // reversed across blocks
      {"zorv_vesk_subtask2", "2 2 1.1 1.2 1.0 1.9", "6\n"},
      {"zorv_vesk_subtask3", "0 4 1.2.3.4 1.2.3.9", "4\n"},
      {"zorv_vesk_subtask3", "0 4 1.2.3.4 1.2.4.9", ""},
      {"zorv_vesk_subtask3", "0 4 1.2.4.0 1.2.3.9", ""},
      {"zorv_vesk_subtask3", "0 2 1.5 2.0", "250\n"},
      {"zorv_vesk_subtask3", "0 3 0 -1", line(kTop - 1)},
      {"zorv_vesk_subtask3", "2 2 1.1 1.2 1.0 1.9", "6\n"},
      // The largest x with a block size below 2^64, and the first beyond it.
      {"zorv_vesk_subtask2", "0 8 1 5", "3\n"},
      {"zorv_vesk_subtask2", "0 8 0 255.255.255.255.255.255.255", line(0xffffffffffffffULL - 1)},
      {"zorv_vesk_subtask2", "0 8 0 1.0.0.0.0.0.0.0", ""},
      {"zorv_vesk_subtask2", "0 9 1 5", ""},
      // p is 0 there, not 1: a range of one address fails as well.
      {"zorv_vesk_subtask2", "0 9 5 5", ""},
      {"zorv_vesk_subtask2", "0 2147483647 1 5", ""},
      {"zorv_vesk_subtask3", "0 10 1 5", "3\n"},
      {"zorv_vesk_subtask3", "0 10 0 1.0.0.0.0.0.0.0", ""},
      {"zorv_vesk_subtask3", "0 11 1 5", ""},
      {"zorv_vesk_subtask3", "0 11 5 5", ""},
      {"zorv_vesk_subtask3", "0 2147483647 5 5", ""},
  };
  for (const SubtaskCase& c : cases) {
    SCOPED_TRACE(c.program + " on " + c.input);
    const harness::RunResult run = harness::run_solver(c.program, c.input);
    if (c.expected_out.empty()) {
      const std::string& report = c.program == "zorv_vesk_subtask1"   ? kCheck1
                                  : c.program == "zorv_vesk_subtask2" ? kCheck2
                                                                      : kCheck3;
      EXPECT_TRUE(harness::Aborted(run, report));
    } else {
      EXPECT_TRUE(harness::Answered(run, c.expected_out));
    }
  }
}

TEST(SubtaskChecks, SubtaskOneAcceptsUpTo256UsedAddresses) {
  std::string used;
  for (int v = 10; v < 10 + 256; ++v) {
    used += ' ';
    used += std::to_string(v);
  }
  // Free: 0 to 9 and 266 to 300.
  EXPECT_TRUE(
      harness::Answered(harness::run_solver("zorv_vesk_subtask1", "256 1" + used + " 0 300"), "43\n"));
  // One more used address, 7, makes n = 257 while x stays 1, so only the bound on n can fail.
  EXPECT_TRUE(
      harness::Aborted(harness::run_solver("zorv_vesk_subtask1", "257 1" + used + " 7 0 300"), kCheck1));
}

TEST(SubtaskChecks, SubtaskOneChecksBeforeAnythingElse) {
  // Before the used list is sized: a negative n passes and fails the
  // allocation, and addresses that would not convert are never read.
  EXPECT_TRUE(harness::TerminatedBy(harness::run_solver("zorv_vesk_subtask1", "-1 1 1..2"), "std::bad_alloc",
                                    "std::bad_alloc"));
  // The allocation that fails above is not reached here: x = 2 fails the check first, with the
  // same n and the same bad address.
  EXPECT_TRUE(harness::Aborted(harness::run_solver("zorv_vesk_subtask1", "-1 2 1..2"), kCheck1));
  EXPECT_TRUE(harness::Aborted(harness::run_solver("zorv_vesk_subtask1", "257 1 1..2"), kCheck1));
  // Passes the check with n = 1 and x = 1, then runs out of input, so the failure has to come from
  // converting a missing address.
  EXPECT_TRUE(harness::TerminatedBy(harness::run_solver("zorv_vesk_subtask1", "1 1"), "std::invalid_argument",
                                    "stoi"));
}

// The reverse order to subtask 1: each input carries x = 20 together with an earlier failure, and
// the earlier one must be what ends the program.
TEST(SubtaskChecks, SubtasksTwoAndThreeCheckAfterReadingEverything) {
  for (const std::string program : {"zorv_vesk_subtask2", "zorv_vesk_subtask3"}) {
    SCOPED_TRACE(program);
    // x = 20 would fail the check, but the unconvertible group comes first.
    EXPECT_TRUE(harness::TerminatedBy(harness::run_solver(program, "1 20 1..2 0 5"), "std::invalid_argument",
                                      "stoi"));
    // Only one end of the range is given, so converting the missing second end fails before x is
    // judged.
    EXPECT_TRUE(
        harness::TerminatedBy(harness::run_solver(program, "0 20 0"), "std::invalid_argument", "stoi"));
    EXPECT_TRUE(
        harness::TerminatedBy(harness::run_solver(program, "-1 20"), "std::bad_alloc", "std::bad_alloc"));
  }
}

}  // namespace
}  // namespace address_tests
