// A length announces values but sizes nothing by itself: an input that
// announces more than it holds is refused exactly as it was when storage was
// sized up front, and under a 512 MB address-space cap it never fails for
// want of memory. Complete instances at the lengths that matter still give
// their answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/expectations.h"
#include "reference.h"
#include "solvers.h"

namespace common_subsequence_test {
namespace {

constexpr std::string_view kMissingValue = "invalid instance: missing or malformed value\n";

std::string repeated_tokens(int count, std::string_view token) {
  std::string text;
  for (int k = 0; k < count; ++k) {
    text += ' ';
    text += token;
  }
  return text;
}

struct ShortInput {
  std::string input;
  std::string_view err;
};

// Refused with exactly `err`, under the cap.
void expect_refused(std::string_view program, const ShortInput& c) {
  const harness::RunResult run = harness::run_solver(program, c.input, harness::kCappedShortInput);
  EXPECT_TRUE(harness::Rejected(run)) << program << " on " << c.input.substr(0, 60);
  EXPECT_EQ(run.err, c.err) << program << " on " << c.input.substr(0, 60);
}

TEST(AnnouncedLengths, UnlimitedProgramsRefuseValuesThatNeverArrive) {
  const ShortInput inputs[] = {
      {"2147483646 0 1", kMissingValue},
      {"2147483646", kMissingValue},
      {"999999999", kMissingValue},
      {"1 1 999999999 1 1", kMissingValue},
      {"1 0 2147483646 0", kMissingValue},
      {"2147483646 0 1 x", kMissingValue},
      // Room grows past what is reserved up front, then the input breaks off.
      {"2147483646" + repeated_tokens(300000, "1") + " x", kMissingValue},
      {"1 0 2147483646" + repeated_tokens(300000, "1"), kMissingValue},
  };
  for (const Solver& solver : {kLinear, kBsearch, kBsearchNoEmpty, kCount, kSameCut}) {
    for (const ShortInput& c : inputs) expect_refused(solver.program, c);
  }
  // Every length that 32 bits hold, 2147483647 too, outside the binary
  // search programs (below).
  for (const Solver& solver : {kLinear, kCount, kSameCut}) {
    expect_refused(solver.program, {"2147483647 0 1", kMissingValue});
    expect_refused(solver.program, {"1 0 2147483647 1", kMissingValue});
  }
}

TEST(AnnouncedLengths, LimitedProgramsRefuseValuesThatNeverArriveAndLengthsBeyondAtOnce) {
  constexpr std::string_view kBeyond = "invalid instance: length beyond this program's limit\n";
  struct Case {
    Solver solver;
    ShortInput input;
  };
  const Case cases[] = {
      {kBrute, {"31 0 1", kMissingValue}},          {kBrute, {"1 0 31 0", kMissingValue}},
      {kBrute, {"32 0 1", kBeyond}},                {kBrute, {"2147483647 x", kBeyond}},
      {kCubic, {"4999 0 1", kMissingValue}},        {kCubic, {"1 0 4999 0", kMissingValue}},
      {kCubic, {"5000 0 1", kBeyond}},              {kCubic, {"1 0 2147483647 x", kBeyond}},
      {kTable, {"5000 0 1", kMissingValue}},        {kTable, {"1 0 5000 0", kMissingValue}},
      {kTable, {"5001 0 1", kBeyond}},              {kTable, {"1 0 2147483647 x", kBeyond}},
      // The binary search takes lengths up to 2147483646, so that n + 1
      // stays in 32 bits.
      {kBsearch, {"2147483647 0 1", kBeyond}},
      {kBsearch, {"1 0 2147483647 x", kBeyond}},
      {kBsearchNoEmpty, {"2147483647 0 1", kBeyond}},
      {kBsearchNoEmpty, {"1 0 2147483647 x", kBeyond}},
  };
  for (const Case& c : cases) expect_refused(c.solver.program, c.input);
}

// lcnds01_linear fills its rows while it reads and keeps no value, yet
// refuses in the order of a pass over the kept values: a bad token or a
// running sum beyond 32 bits first, then zero by zero a difference beyond
// 32 bits, then the 200001st zero, and one sequence before the next.
TEST(AnnouncedLengths, RowsFilledWhileReadingRefuseInTheirOrder) {
  const std::string many_zeros = repeated_tokens(200001, "0");
  const ShortInput inputs[] = {
      {"200002" + many_zeros + " x", kMissingValue},
      {"200001" + many_zeros + " x", "invalid instance: more than 200000 zeros in one sequence\n"},
      {"1 0 200002" + many_zeros + " 2147483647 1 0",
       "invalid instance: more than 200000 zeros in one sequence\n"},
      {"200004 -2000000000 0 1500000000 1500000000" + repeated_tokens(200000, "0"),
       "invalid instance: difference beyond the signed 32-bit range\n"},
      {"3 2147483647 1 x", "invalid instance: sum beyond the signed 32-bit range\n"},
  };
  for (const ShortInput& c : inputs) expect_refused(kLinear.program, c);
}

// The binary search programs sum the values once both sequences are read: a
// bad token in b wins over a sum of a beyond 32 bits.
TEST(AnnouncedLengths, BinarySearchSumsOnceBothSequencesAreRead) {
  const ShortInput inputs[] = {
      {"2 2147483647 1 1 x", kMissingValue},
      {"2 2147483647 1 1 0", "invalid instance: sum beyond the signed 32-bit range\n"},
  };
  for (const Solver& solver : {kBsearch, kBsearchNoEmpty}) {
    for (const ShortInput& c : inputs) expect_refused(solver.program, c);
  }
}

// a: 100000 zeros, then 100000 ones; b: 0 1 repeated 100000 times. Exact
// answer 100001 (k zeros, then the 100001 - k ones of b after its k-th
// zero); the counting formula gives 100000 + 100000, every shared cut
// 100000 plus one for an odd cut.
TEST(NearTheLimits, PairsOf200000ValuesGiveTheirAnswers) {
  Sequence a(200000, 1);
  std::fill(a.begin(), a.begin() + 100000, 0);
  Sequence b(200000, 1);
  for (std::size_t i = 0; i < b.size(); i += 2) b[i] = 0;
  const std::string input = instance(a, b);
  struct Case {
    Solver solver;
    long answer;
  };
  const Case cases[] = {{kLinear, 100001},  {kBsearch, 100001}, {kBsearchNoEmpty, 100001},
                        {kCount, 200000},   {kSameCut, 100001}};
  for (const Case& c : cases) {
    EXPECT_TRUE(harness::Answered(harness::run_solver(c.solver.program, input, harness::kCappedShortInput),
                                  answer_bytes(c.solver, c.answer)))
        << c.solver.program;
  }
}

}  // namespace
}  // namespace common_subsequence_test
