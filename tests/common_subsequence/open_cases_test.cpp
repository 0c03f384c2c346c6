// Input outside the domain: the behaviour each program states, and the
// refusal of what none defines, at the lengths where the limits begin.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "harness/expectations.h"
#include "reference.h"
#include "solvers.h"

namespace common_subsequence_test {
namespace {

TEST(AllSolvers, RefuseNegativeTruncatedAndMalformedInput) {
  const char* const inputs[] = {
      "-1",                    // negative n
      "1 0 -1",                // negative m
      "",                      // no n
      "3 0 1",                 // a ends early
      "1 0",                   // no m
      "1 0 2 1",               // b ends early
      "2 0 x 1 0",             // not a number
      "1 2147483648 1 0",      // beyond 32 bits
      "1 0 1 -2147483649",     // below 32 bits
      "2147483648 0",          // length beyond 32 bits
  };
  for (const Solver& solver : kAllSolvers) {
    for (const char* input : inputs) {
      EXPECT_TRUE(harness::Rejected(harness::run_solver(solver.program, input)))
          << solver.program << " on \"" << input << "\"";
    }
  }
}

TEST(AllSolvers, ReadNothingAfterTheLastValue) {
  for (const Solver& solver : kAllSolvers) {
    EXPECT_TRUE(harness::Answered(harness::run_solver(solver.program, "1 0 1 0 junk -5"), answer_bytes(solver, 1)))
        << solver.program;
  }
}

// The standard extraction of an int: any white space separates tokens, a
// sign, leading zeros and -0 make numbers, and a token is read up to its
// first character that is not a digit (the rest of "+00x" lies after b_1 and
// is never read).
TEST(AllSolvers, ReadTokensAsTheStandardExtraction) {
  for (const Solver& solver : kAllSolvers) {
    EXPECT_TRUE(harness::Answered(harness::run_solver(solver.program, "+1\t-0\r\n0001 \v+00x"),
                                  answer_bytes(solver, 1)))
        << solver.program;
  }
}

std::string repeated(int count, int value) {
  return instance(Sequence(static_cast<std::size_t>(count), value), Sequence(static_cast<std::size_t>(count), value));
}

TEST(LengthLimits, BruteForceShiftsUpToThirtyOne) {
  // 31 elements: a negative mask count, so the stated answer 0.
  Sequence thirty_one(31, 4);
  EXPECT_TRUE(harness::Answered(harness::run_solver("lcnds_brute", instance({4}, thirty_one)), "0"));
  EXPECT_TRUE(harness::Answered(harness::run_solver("lcnds_brute", instance(thirty_one, {4})), "0"));
  EXPECT_TRUE(harness::Rejected(harness::run_solver("lcnds_brute", instance(Sequence(32, 4), {4}))));
  EXPECT_TRUE(harness::Rejected(harness::run_solver("lcnds_brute", instance({4}, Sequence(32, 4)))));
}

TEST(LengthLimits, CubicTableHoldsLengthsBelow5000) {
  Sequence rising(4999);
  for (std::size_t i = 0; i < rising.size(); ++i) rising[i] = static_cast<int>(i) - 2000;
  EXPECT_TRUE(harness::Answered(harness::run_solver("lcnds_cubic", instance(rising, rising)), "4999"));
  EXPECT_TRUE(harness::Rejected(harness::run_solver("lcnds_cubic", instance(Sequence(5000, 1), {1}))));
  EXPECT_TRUE(harness::Rejected(harness::run_solver("lcnds_cubic", instance({1}, Sequence(5000, 1)))));
}

TEST(LengthLimits, TwoStateTableHoldsLengthsUpTo5000) {
  EXPECT_TRUE(harness::Answered(harness::run_solver("lcnds01_table", repeated(5000, 0)), "5000"));
  EXPECT_TRUE(harness::Rejected(harness::run_solver("lcnds01_table", instance(Sequence(5001, 1), {1}))));
  EXPECT_TRUE(harness::Rejected(harness::run_solver("lcnds01_table", instance({1}, Sequence(5001, 1)))));
}

TEST(LengthLimits, LinearMethodHoldsUpTo200000Zeros) {
  EXPECT_TRUE(harness::Answered(harness::run_solver("lcnds01_linear", repeated(200000, 0)), "200000"));
  // A one before the 200000th zero and one after it: the entry of that zero
  // counts only the one after it.
  Sequence ones_around(200000, 0);
  ones_around.insert(ones_around.begin(), 1);
  ones_around.push_back(1);
  EXPECT_TRUE(harness::Answered(harness::run_solver("lcnds01_linear", instance(ones_around, ones_around)), "200001"));
  Sequence too_many(200001, 0);
  too_many.push_back(1);
  EXPECT_TRUE(harness::Rejected(harness::run_solver("lcnds01_linear", instance(too_many, {1}))));
  EXPECT_TRUE(harness::Rejected(harness::run_solver("lcnds01_linear", instance({1}, too_many))));
}

TEST(SumsBeyond32Bits, AreRefused) {
  struct Case {
    Solver solver;
    Sequence a, b;
  };
  const Case cases[] = {
      {kLinear, {2147483647, 1}, {1}},                   // sum of a
      {kLinear, {1}, {-2147483647, -2}},                 // sum of b
      {kLinear, {-2000000000, 0, 1500000000, 1500000000}, {0}},  // from the zero to the end
      {kLinear, {0, 2147483647}, {0, 2147483647}},       // one zero plus the ones after it
      {kBsearch, {2147483647, 1}, {1}},
      {kBsearchNoEmpty, {1}, {-2, -2147483647}},
  };
  for (const Case& c : cases) {
    const std::string input = instance(c.a, c.b);
    EXPECT_TRUE(harness::Rejected(harness::run_solver(c.solver.program, input))) << c.solver.program << " on " << input;
  }
  // Sums that stay in range are the stated method's answer.
  EXPECT_TRUE(harness::Answered(harness::run_solver("lcnds01_linear", instance({2147483647}, {2147483647})),
                                "2147483647"));
}

TEST(CountingFormula, RefusesAValueThatSelectsNoCounter) {
  for (const int value : {2, -1, INT_MAX, INT_MIN}) {
    EXPECT_TRUE(harness::Rejected(harness::run_solver("lcnds01_count", instance({0, value}, {0})))) << value;
    EXPECT_TRUE(harness::Rejected(harness::run_solver("lcnds01_count", instance({0}, {1, value})))) << value;
  }
  // As it arrives, before the input breaks off.
  const harness::RunResult run = harness::run_solver("lcnds01_count", "3 0 2");
  EXPECT_TRUE(harness::Rejected(run));
  EXPECT_EQ(run.err, "invalid instance: value other than 0 and 1\n");
}

TEST(SharedCut, AnswersZeroWhenExactlyOneSequenceIsEmpty) {
  EXPECT_TRUE(harness::Answered(harness::run_solver("lcnds01_samecut", instance({}, {0, 1, 0})), "0\n"));
  EXPECT_TRUE(harness::Answered(harness::run_solver("lcnds01_samecut", instance({1, 0}, {})), "0\n"));
}

}  // namespace
}  // namespace common_subsequence_test
