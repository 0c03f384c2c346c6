// Worked instances with known answers, above all those where a solver's
// answer differs from the exact one in its own stated way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "harness/expectations.h"
#include "solvers.h"

namespace common_subsequence_test {
namespace {

// Instances are written n / a / m / b; the slashes are only for the reader.
std::string without_slashes(std::string_view text) {
  std::string input(text);
  std::replace(input.begin(), input.end(), '/', ' ');
  return input;
}

TEST(AllSolvers, AnswerTheSmallestInstancesInTheirOwnForm) {
  struct Case {
    const char* input;
    long answer;
  };
  const Case cases[] = {{"0 / / 0 /", 0}, {"1 / 0 / 1 / 0", 1}, {"1 / 1 / 1 / 0", 0}};
  for (const Solver& solver : kAllSolvers) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(solver.program) + " on " + c.input);
      EXPECT_TRUE(harness::Answered(harness::run_solver(solver.program, without_slashes(c.input)),
                                    answer_bytes(solver, c.answer)));
    }
  }
}

TEST(AllSolvers, WriteTheDigitsWithOrWithoutALineEnd) {
  for (const Solver& solver : {kBrute, kCubic, kTable, kLinear, kCount}) {
    EXPECT_TRUE(harness::Answered(harness::run_solver(solver.program, "1 0 1 0"), "1")) << solver.program;
  }
  for (const Solver& solver : {kBsearch, kBsearchNoEmpty, kSameCut}) {
    EXPECT_TRUE(harness::Answered(harness::run_solver(solver.program, "1 0 1 0"), "1\n")) << solver.program;
  }
}

struct Example {
  Solver solver;
  const char* input;
  long answer;
};

class Examples : public ::testing::TestWithParam<Example> {};

TEST_P(Examples, PrintTheStatedAnswer) {
  const Example& e = GetParam();
  EXPECT_TRUE(harness::Answered(harness::run_solver(e.solver.program, without_slashes(e.input)),
                                answer_bytes(e.solver, e.answer)));
}

const std::string kThirtyOneOnes = [] {
  std::string ones = "31 /";
  for (int k = 0; k < 31; ++k) ones += " 1";
  return ones + " / 1 / 1";
}();

const Example kExamples[] = {
    // Any values: equal neighbours count, decreasing ones do not, signed order.
    {kBrute, "2 / 4 4 / 3 / 4 1 4", 2},
    {kCubic, "2 / 4 4 / 3 / 4 1 4", 2},
    {kBrute, "2 / 2 1 / 2 / 2 1", 1},
    {kCubic, "2 / 2 1 / 2 / 2 1", 1},
    {kBrute, "3 / -5 -2 -7 / 2 / -5 -2", 2},
    {kCubic, "3 / -5 -2 -7 / 2 / -5 -2", 2},
    {kBrute, "3 / 1 3 2 / 3 / 1 2 3", 2},
    {kCubic, "3 / 1 3 2 / 3 / 1 2 3", 2},
    {kCubic, "4 / 3 1 2 2 / 4 / 1 3 2 2", 3},
    {kCubic, "3 / 7 7 7 / 2 / 7 7", 2},
    {kBrute, "0 / / 2 / 5 5", 0},
    {kCubic, "0 / / 2 / 5 5", 0},
    {kCubic, "2 / 1 2 / 0 /", 0},
    // A length of 31 makes the mask count negative: no mask is tried.
    {kBrute, kThirtyOneOnes.c_str(), 0},
    // Values other than 0 and 1, each 0/1 solver in its own way.
    {kTable, "1 / 5 / 1 / 5", 0},
    {kTable, "3 / 0 2 1 / 3 / 0 2 1", 2},
    {kLinear, "1 / 2 / 1 / 2", 2},
    {kLinear, "3 / 1 3 2 / 3 / 1 2 3", 6},
    {kBsearch, "2 / 2 1 / 2 / 2 1", 2},
    // The sum -1 after the first zero of b makes length 1 unreachable where
    // 2 is reachable; the midpoint rounded down tries 1 and stops there.
    {kBsearch, "2 / 0 0 / 3 / 0 0 -1", 0},
    {kBsearchNoEmpty, "2 / 0 0 / 3 / 0 0 -1", 0},
    // Entry 1 of a is the greatest sum after a prefix with one zero: the
    // sum after -1, not the one right after the zero.
    {kBsearch, "4 / 0 -1 1 1 / 3 / 0 1 1", 3},
    {kBsearchNoEmpty, "4 / 0 -1 1 1 / 3 / 0 1 1", 3},
    // A zero is a value equal to 0: -1 is none, and the sums take it as -1.
    {kLinear, "2 / -1 1 / 2 / -1 1", 0},
    {kBsearch, "2 / -1 1 / 2 / -1 1", 1},
    {kBsearchNoEmpty, "2 / -1 1 / 2 / -1 1", 1},
    {kSameCut, "2 / -1 1 / 2 / -1 1", 1},
    {kSameCut, "3 / 0 2 1 / 3 / 0 2 1", 2},
    // The all-ones candidate without the first element.
    {kBsearch, "1 / 1 / 1 / 1", 1},
    {kBsearchNoEmpty, "1 / 1 / 1 / 1", 0},
    {kBsearch, "2 / 1 1 / 3 / 1 0 1", 2},
    {kBsearchNoEmpty, "2 / 1 1 / 3 / 1 0 1", 1},
    {kBsearch, "3 / 1 1 0 / 3 / 0 1 1", 2},
    {kBsearchNoEmpty, "3 / 1 1 0 / 3 / 0 1 1", 1},
    {kBsearchNoEmpty, "4 / 1 0 1 1 / 3 / 0 1 1", 3},
    // Its entry 0 is the greatest sum after a prefix without a zero, here
    // after 1 -1 rather than after the first element.
    {kBsearchNoEmpty, "4 / 1 -1 1 1 / 3 / 1 1 1", 2},
    {kBsearch, "0 / / 3 / 1 1 1", 0},
    {kBsearchNoEmpty, "0 / / 3 / 1 1 1", 0},
    {kLinear, "2 / 1 1 / 3 / 1 0 1", 2},
    {kLinear, "3 / 0 0 0 / 2 / 1 1", 0},
    {kTable, "0 / / 3 / 1 1 1", 0},
    // The counting formula above, the shared cut below the exact answer.
    {kCount, "2 / 1 0 / 2 / 1 0", 2},
    {kSameCut, "2 / 1 0 / 2 / 1 0", 1},
    {kCount, "3 / 0 1 1 / 3 / 1 0 1", 3},
    {kSameCut, "3 / 0 1 1 / 3 / 1 0 1", 2},
    {kCount, "2 / 0 1 / 3 / 1 0 1", 2},
    {kSameCut, "2 / 0 1 / 3 / 1 0 1", 1},
    {kCount, "4 / 0 0 1 1 / 4 / 0 1 0 1", 4},
    {kSameCut, "4 / 0 0 1 1 / 4 / 0 1 0 1", 3},
    {kCount, "3 / 0 0 1 / 2 / 0 1", 2},
    {kSameCut, "3 / 0 0 1 / 2 / 0 1", 2},
    // Only a cut past the end of the shorter sequence reaches the zero of
    // the longer one.
    {kSameCut, "1 / 0 / 2 / 1 0", 1},
    {kSameCut, "2 / 1 0 / 1 / 0", 1},
};

std::string example_name(const ::testing::TestParamInfo<Example>& example) {
  return std::string(example.param.solver.program) + "_" + std::to_string(example.index);
}

INSTANTIATE_TEST_SUITE_P(Stated, Examples, ::testing::ValuesIn(kExamples), example_name);

}  // namespace
}  // namespace common_subsequence_test
