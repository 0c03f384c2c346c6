// The worked examples of each solver, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/expectations.h"
#include "harness/run_solver.h"
#include "tests/tree_paths/tree_instances.h"

namespace tree_paths_test {
namespace {

// Expected wherever no allowed selection of K paths exists, as when K exceeds the number of
// vertices. Real totals in these instances stay within about ten digits, so none can be mistaken
// for it.
const std::string kNone = "-1000000000000000000\n";

struct Example {
  std::string input;
  std::string answer;
};

// Runs each program on each example. The expectation is non-fatal, so one wrong answer does not
// hide the results of the remaining combinations.
void expect_examples(const std::vector<std::string>& programs, const std::vector<Example>& examples) {
  for (const std::string& program : programs) {
    for (const Example& example : examples) {
      // All combinations share the one expectation below, so without this trace a failure would
      // not tell which program and input caused it.
      SCOPED_TRACE(program + " on \"" + example.input + "\"");
      EXPECT_TRUE(harness::Answered(harness::run_solver(program, example.input), example.answer));
    }
  }
}

// A single vertex counts as a path, and the K paths may not share vertices. In the star with
// centre -1 and three leaves of 2, K = 2 gives 3 + 2 = 5 by joining two leaves through the centre,
// K = 3 gives 6 from the leaves alone, and K = 4 must also take the centre, giving 5.
TEST(Examples, ExactSolvers) {
  expect_examples(kExactSolvers, {
      {"1 1\n5\n", "5\n"},
      {"1 1\n-5\n", "-5\n"},  // exactly one path must be taken
      {"1 0\n5\n", "0\n"},
      {"1 2\n5\n", kNone},
      {"1 2\n-5\n", kNone},
      {"3 1\n1 -2 3\n1 2\n2 3\n", "3\n"},
      {"3 2\n1 -2 3\n1 2\n2 3\n", "4\n"},
      {"3 3\n1 -2 3\n1 2\n2 3\n", "2\n"},
      {"3 4\n1 -2 3\n1 2\n2 3\n", kNone},
      {"4 1\n-1 2 2 2\n1 2\n1 3\n1 4\n", "3\n"},
      {"4 2\n-1 2 2 2\n1 2\n1 3\n1 4\n", "5\n"},
      {"4 3\n-1 2 2 2\n1 2\n1 3\n1 4\n", "6\n"},
      {"4 4\n-1 2 2 2\n1 2\n1 3\n1 4\n", "5\n"},
      {"4 5\n-1 2 2 2\n1 2\n1 3\n1 4\n", kNone},
      {"3 2\n-1 -2 -3\n1 2\n2 3\n", "-3\n"},
      {"2 1\n4 5\n2 1\n", "9\n"},
      {"5 1\n3 -10 3 -10 3\n1 2\n2 3\n3 4\n4 5\n", "3\n"},
      {"5 2\n3 -10 3 -10 3\n1 2\n2 3\n3 4\n4 5\n", "6\n"},
      {"5 3\n3 -10 3 -10 3\n1 2\n2 3\n3 4\n4 5\n", "9\n"},
      {"3 2\n-2 1 3\n1 2\n1 3\n", "4\n"},  // the path 2-1-3 joined at the root
      {"6 2\n0 0 10 10 10 10\n1 2\n3 1\n4 1\n5 2\n6 2\n", "40\n"},
      {"3 2\n3 -1 3\n1 2\n2 3\n", "6\n"},
      {"2 2\n-4 -7\n1 2\n", "-11\n"},
      // Totals beyond 32 bits.
      {"2 1\n2147483647 2147483647\n1 2\n", "4294967294\n"},
      {"2 2\n-2147483648 -2147483648\n1 2\n", "-4294967296\n"},
  });
}

// With all values 1, any K from 1 to 30 can cut the path into K pieces that still cover every
// vertex, so the answer stays 30. K = 31 would need more vertices than there are.
TEST(Examples, DynamicProgrammingOnLongPath) {
  std::string edges;
  for (int v = 1; v < 30; ++v) edges += std::to_string(v) + " " + std::to_string(v + 1) + "\n";
  std::string ones;
  for (int v = 0; v < 30; ++v) ones += "1 ";
  for (const std::string program : {"pathpack_full", "pathpack_full_slow"}) {
    for (int K = 0; K <= 31; ++K) {
      SCOPED_TRACE(program + " with K = " + std::to_string(K));
      const std::string expected = K == 0 ? "0\n" : K <= 30 ? "30\n" : kNone;
      EXPECT_TRUE(harness::Answered(
          harness::run_solver(program, "30 " + std::to_string(K) + "\n" + ones + "\n" + edges), expected));
    }
  }
}

// For values -4 and -7 with K = 1, the three programs differ: exactly one path gives -4, at most
// one allows the empty choice and 0, and paths of two or more vertices leave only the whole path,
// -11.
TEST(Examples, SearchVariants) {
  struct Row {
    std::string input, search, atmost, longOnly;
  };
  const std::vector<Row> rows = {
      {"3 2\n3 -1 3\n1 2\n2 3\n", "6\n", "6\n", kNone},
      {"1 1\n5\n", "5\n", "5\n", kNone},
      {"2 1\n-4 -7\n1 2\n", "-4\n", "0\n", "-11\n"},
      {"3 1\n5 -10 5\n1 2\n2 3\n", "5\n", "5\n", "0\n"},
      {"3 3\n1 -2 3\n1 2\n2 3\n", "2\n", "4\n", kNone},
      {"1 2\n5\n", kNone, "5\n", kNone},
      {"3 0\n-1 -2 -3\n1 2\n2 3\n", "0\n", "0\n", "0\n"},
      {"6 2\n0 0 10 10 10 10\n1 2\n3 1\n4 1\n5 2\n6 2\n", "40\n", "40\n", "40\n"},
      // Totals beyond 32 bits.
      {"2 1\n2147483647 2147483647\n1 2\n", "4294967294\n", "4294967294\n", "4294967294\n"},
      {"2 1\n-2147483648 -2147483648\n1 2\n", "-2147483648\n", "0\n", "-4294967296\n"},
  };
  for (const Row& row : rows) {
    expect_examples({"pathpack_search"}, {{row.input, row.search}});
    expect_examples({"pathpack_search_atmost"}, {{row.input, row.atmost}});
    expect_examples({"pathpack_search_long"}, {{row.input, row.longOnly}});
  }
}

// Equal totals decide which path a step takes.
TEST(Examples, GreedyChoicesAndTieBreaks) {
  // The expected totals are those of the greedy rule, not the optimum. For 5 -5 5 with K = 2, the
  // first step takes the whole path for 5 and the second merely splits it; taking vertex 1 alone
  // first would have led to 10.
  expect_examples({"pathpack_greedy"}, {
      {"1 1\n5\n", "5\n"},
      {"3 0\n3 -1 3\n1 2\n2 3\n", "0\n"},
      {"3 2\n3 -1 3\n1 2\n2 3\n", "5\n"},  // whole path, then a split
      {"3 2\n5 -5 5\n1 2\n2 3\n", "5\n"},  // from start 1 the larger end 3 wins
      {"6 2\n0 0 10 10 10 10\n1 2\n3 1\n4 1\n5 2\n6 2\n", "30\n"},  // lowest start 3, largest end 6
      {"3 2\n4 4 -9\n1 2\n2 3\n", "8\n"},   // split rather than take -9
      {"3 3\n4 4 -9\n1 2\n2 3\n", "-1\n"},  // no split left: -9 is taken
      {"2 2\n-4 -7\n1 2\n", "-11\n"},
      {"4 2\n1 -3 2 2\n1 2\n2 3\n3 4\n", "5\n"},  // starts 3 and 4 tie; 3 wins
      {"2 1\n2147483647 2147483647\n1 2\n", "4294967294\n"},
      {"2 2\n-2147483648 -2147483648\n1 2\n", "-4294967296\n"},
  });
}

TEST(Examples, Pairs) {
  // Only K = 2 asks for two paths. That is why 1 -2 3 with K = 3 expects 3, the best single path,
  // where the exact solvers give 2.
  expect_examples({"pathpack_pairs"}, {
      {"3 1\n3 -1 3\n1 2\n2 3\n", "5\n"},
      {"3 2\n3 -1 3\n1 2\n2 3\n", "6\n"},
      {"3 0\n3 -1 3\n1 2\n2 3\n", "5\n"},  // answered as K = 1
      {"3 3\n1 -2 3\n1 2\n2 3\n", "3\n"},  // answered as K = 1
      {"1 1\n-8\n", "-8\n"},
      {"2 2\n-4 -7\n1 2\n", "-11\n"},
      {"4 2\n3 -5 4 -1\n1 2\n2 3\n2 4\n", "7\n"},
      {"0 2\n", kNone},
      {"1 2\n5\n", kNone},
      // Sums beyond 32 bits: the pair's path, the second path, and both together.
      {"2 1\n2147483647 2147483647\n1 2\n", "4294967294\n"},
      {"5 2\n2147483647 2147483647 -2147483648 2147483647 2147483647\n1 2\n2 3\n3 4\n4 5\n", "8589934588\n"},
      {"2 2\n-2147483648 -2147483648\n1 2\n", "-4294967296\n"},
  });
}

// Without vertices only the empty selection exists, so K = 0 totals 0 and K = 1 has no answer.
TEST(Examples, Enumeration) {
  expect_examples({"pathpack_enum"}, {
      {"0 1\n", kNone},
      {"0 0\n", "0\n"},
  });
}

// The instance format: edges as read, tokens after the last edge ignored.
TEST(Examples, InputFormat) {
  const std::string instance = "3 2\n1 -2 3\n1 2\n2 3\n";
  for (const std::string& program : kAllSolvers) {
    // Two disjoint paths of at least two vertices need four vertices, and the instance has three.
    // The other programs reach 1 + 3 by taking the end vertices separately.
    const std::string expected = program == "pathpack_search_long" ? kNone : "4\n";
    // The last input puts everything on one line, reverses the ends of both edges and has no final
    // newline. Its explicit std::string is needed because the braced list must hold a single type.
    for (const std::string& input : {instance, instance + "\n\n", instance + "7 8 x\n", std::string("3 2 1 -2 3 2 1 3 2")}) {
      SCOPED_TRACE(program + " on \"" + input + "\"");
      EXPECT_TRUE(harness::Answered(harness::run_solver(program, input), expected));
    }
  }
}

}  // namespace
}  // namespace tree_paths_test
