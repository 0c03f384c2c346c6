// Short inputs whose counts announce far more data than follows. Under a
// 512 MB address-space cap each must end exactly as it ends without one:
// storage grows with the values that arrive, so no run fails for want of
// room for values that never came.
#include <gtest/gtest.h>

#include <string>

#include "harness/expectations.h"
#include "harness/run_solver.h"

namespace robustness {
namespace {

enum class Ending { answer, rejected, invalid_argument, assertion };

struct ShortInput {
  std::string program;
  std::string input;
  Ending ending;
  std::string text;  // the answer bytes, or the assertion report
};

const std::string kNegInf = "-1000000000000000000\n";
const std::string kSubtask1Check = "Assertion failed: x == 1 && n <= 256, file zorv_vesk_subtask1, line 33\n";

::testing::AssertionResult ends_as(const ShortInput& c, const harness::RunResult& run) {
  switch (c.ending) {
    case Ending::answer:
      return harness::Answered(run, c.text);
    case Ending::rejected:
      return harness::Rejected(run);
    case Ending::invalid_argument:
      return harness::TerminatedBy(run, "std::invalid_argument", "stoi");
    case Ending::assertion:
      return harness::Aborted(run, c.text);
  }
  return ::testing::AssertionFailure() << "unknown ending";
}

TEST(ShortInputs, EndUnderTheCapAsWithoutIt) {
  const ShortInput cases[] = {
      // A tree of 10^8 vertices announced, one value given.
      {"pathpack_full", "100000000 1 5", Ending::rejected, ""},
      {"pathpack_full_slow", "100000000 1 5", Ending::rejected, ""},
      {"pathpack_search", "100000000 1 5", Ending::rejected, ""},
      {"pathpack_search_atmost", "100000000 1 5", Ending::rejected, ""},
      {"pathpack_search_long", "100000000 1 5", Ending::rejected, ""},
      {"pathpack_greedy", "100000000 1 5", Ending::rejected, ""},
      {"pathpack_pairs", "100000000 1 5", Ending::rejected, ""},
      {"pathpack_enum", "100000000 1 5", Ending::rejected, ""},
      // K far above n: no K disjoint paths, and no row of K entries is made.
      {"pathpack_full", "1 100000000 5", Ending::answer, kNegInf},
      {"pathpack_full_slow", "1 100000000 5", Ending::answer, kNegInf},
      {"pathpack_full", "2 2147483647 4 5 1 2", Ending::answer, kNegInf},
      {"pathpack_full_slow", "2 2147483647 4 5 1 2", Ending::answer, kNegInf},
      {"pathpack_search", "1 2147483647 5", Ending::answer, kNegInf},
      {"pathpack_search_atmost", "1 2147483647 5", Ending::answer, "5\n"},
      {"pathpack_search_long", "1 2147483647 5", Ending::answer, kNegInf},
      {"pathpack_greedy", "1 2147483647 5", Ending::answer, kNegInf},
      {"pathpack_pairs", "1 2147483647 5", Ending::answer, "5\n"},
      {"pathpack_enum", "1 2147483647 5", Ending::answer, kNegInf},
      // Sequences of 2^31 - 2 and 10^9 values announced.
      {"lcnds01_samecut", "2147483646 0 1", Ending::rejected, ""},
      {"lcnds01_samecut", "999999999", Ending::rejected, ""},
      {"lcnds01_samecut", "1 0 2147483646 0", Ending::rejected, ""},
      {"lcnds01_linear", "2147483646 0 1", Ending::rejected, ""},
      {"lcnds01_linear", "1 0 2147483646 0", Ending::rejected, ""},
      {"lcnds01_bsearch", "2147483646 0 1", Ending::rejected, ""},
      {"lcnds01_bsearch_noempty", "2147483646 0 1", Ending::rejected, ""},
      {"lcnds01_bsearch_noempty", "1 1 999999999 1 1", Ending::rejected, ""},
      {"lcnds01_count", "2147483646 0 1", Ending::rejected, ""},
      {"lcnds01_count", "1 0 2147483646 1", Ending::rejected, ""},
      // The programs with a length limit, just inside it.
      {"lcnds_brute", "31 0 1", Ending::rejected, ""},
      {"lcnds_cubic", "4999 0 1", Ending::rejected, ""},
      {"lcnds_cubic", "1 0 4999 0", Ending::rejected, ""},
      {"lcnds01_table", "5000 0 1", Ending::rejected, ""},
      {"lcnds01_table", "1 0 5000 0", Ending::rejected, ""},
      // 10^8 and 536870911 used addresses announced, one given: the end of
      // input is the group "" that std::stoi refuses.
      {"zorv_sorted", "100000000 1 1.2.3.4", Ending::invalid_argument, ""},
      {"zorv_sorted", "536870911 1 1.2.3.4", Ending::invalid_argument, ""},
      {"zorv_vesk_subtask2", "100000000 1 1.2.3.4", Ending::invalid_argument, ""},
      {"zorv_vesk_subtask2", "536870911 1 1.2.3.4", Ending::invalid_argument, ""},
      {"zorv_vesk_subtask3", "100000000 1 1.2.3.4", Ending::invalid_argument, ""},
      {"zorv_vesk_subtask3", "536870911 1 1.2.3.4", Ending::invalid_argument, ""},
      {"zorv_sorted_edges", "100000000 1 1.2.3.4", Ending::invalid_argument, ""},
      {"zorv_sorted_edges", "536870911 1 1.2.3.4", Ending::invalid_argument, ""},
      {"zorv_hash_up", "536870911 1 1.2.3.4", Ending::invalid_argument, ""},
      {"zorv_hash_down", "536870911 1 1.2.3.4", Ending::invalid_argument, ""},
      {"zorv_vesk_subtask1", "256 1 1.2.3.4", Ending::invalid_argument, ""},
      {"zorv_vesk_subtask1", "536870911 1 1.2.3.4", Ending::assertion, kSubtask1Check},
      // Every missing token takes the last one's value: the range 1.2.3.4 alone.
      {"zorv_sorted_scan", "536870911 1 1.2.3.4", Ending::answer, "-1"},
      {"zorv_sorted_scan", "18446744073709551615 1 7", Ending::answer, "-1"},
  };
  for (const ShortInput& c : cases) {
    SCOPED_TRACE(c.program + " on \"" + c.input + "\"");
    EXPECT_TRUE(ends_as(c, harness::run_solver(c.program, c.input, harness::kCappedShortInput)));
  }
}

}  // namespace
}  // namespace robustness
