// Instances outside the domain: what each program does with them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "harness/expectations.h"
#include "harness/run_solver.h"
#include "tests/tree_paths/tree_instances.h"

namespace tree_paths_test {
namespace {

const std::string kNone = "-1000000000000000000\n";

TEST(OpenCases, MalformedInstancesAreRejectedByEverySolver) {
  const std::vector<std::string> inputs = {
      "",                                // no n
      "3\n",                             // no K
      "3 1\n1 2\n",                      // a value missing
      "3 1\n1 2 3\n1 2\n",               // an edge missing
      "3 1\n1 2 3\n1 2\n2\n",            // half an edge
      "2 1\n1 x\n1 2\n",                 // not a number
      "2 1\n1 2147483648\n1 2\n",        // a value beyond 32 bits
      "3 1\n1 2 3\n1 2\n2 4\n",          // a vertex beyond n
      "3 1\n1 2 3\n0 1\n2 3\n",          // vertex 0
      "3 1\n1 2 3\n1 2\n2 1\n",          // a repeated edge
      "3 1\n1 2 3\n1 1\n2 3\n",          // a self-loop
      "4 1\n1 2 3 4\n1 2\n2 3\n3 1\n",   // a cycle, vertex 4 cut off
      "2000000000 1\n5\n",               // a huge n on a short input
  };
  for (const std::string& program : kAllSolvers) {
    for (const std::string& input : inputs) {
      SCOPED_TRACE(program + " on \"" + input + "\"");
      EXPECT_TRUE(harness::Rejected(harness::run_solver(program, input)));
    }
  }
}

// Which fault of an instance is reported: n and K are both read before n is
// judged, and both ends of an edge before either is; of the edges, the first
// fault that those read so far show, a cycle among them before a later bad
// token or vertex.
TEST(OpenCases, TheFirstFaultIsReported) {
  const std::string notATree = "invalid instance: edges do not form a tree\n";
  const std::string outside = "invalid instance: edge names a vertex outside 1..n\n";
  const std::string badToken = "invalid instance: input ends early or holds a token that is not a 32-bit integer\n";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"4 1\n1 2 3 4\n1 2\n2 1\nx\n", notATree},       // a repeated edge, then no number
      {"4 1\n1 2 3 4\n1 2\n2 1\n", notATree},           // ... then the input ends
      {"4 1\n1 2 3 4\n1 2\n2 1\n5 1\n", notATree},     // ... then a vertex beyond n
      {"4 1\n1 2 3 4\n3 3\n1 x\n", notATree},           // a self-loop, then no number
      {"4 1\n1 2 3 4\n1 2\n2 3\n3 1\n", notATree},     // a cycle closed by the last edge
      {"4 1\n1 2 3 4\n1 2\n3 4\n4 3\n", notATree},     // all edges read, vertices 1 and 2 cut off
      {"4 1\n1 2 3 4\n1 2\n2 5\n2 1\n", outside},      // a vertex beyond n before the repeated edge
      {"4 1\n1 2 3 4\n1 2\n2 3\n0 4\n", outside},
      {"4 1\n1 2 3 4\n1 2\n2 x\n2 1\n", badToken},     // no number before the repeated edge
      {"4 1\n1 2 3 4\n1 2\n2 3\n", badToken},
      {"4 1\n1 2 3 4\n1 2\n5 3\n2 4\n", outside},  // a first end beyond n
      {"4 1\n1 2 3 4\n1 2\n2 3\n5\n", badToken},   // a first end beyond n, then the input ends
      {"4 1\n1 2 3 4\n1 2\n0 x\n", badToken},      // vertex 0, then no number
      {"3 1\n1 2 3\n1 0\n2 3\n", outside},         // vertex 0 as the second end
      {"3 1\n1 2 3\n1 -1\n2 3\n", outside},        // a negative second end
      {"3 1\n1 2 3\n1 2\n2 4294967299\n", badToken},  // a second end beyond 32 bits whose low 32 bits read 3
      {"3 1\n1 2 3\n1 2\n4294967298 3\n", badToken},  // a first end beyond 32 bits whose low 32 bits read 2
      {"-1\n", badToken},                          // a negative n, then the input ends
      {"-1 x\n", badToken},                        // a negative n, then no number
      {"-3 2147483648\n", badToken},               // a negative n, then a K beyond 32 bits
      {"0\n", badToken},                           // n = 0, then the input ends
      {"-4294967297 0\n", badToken},               // an n beyond 32 bits whose low 32 bits read -1
      {"1 2147483648\n5\n", badToken},             // a K beyond 32 bits
  };
  for (const std::string& program : kAllSolvers) {
    for (const auto& [input, message] : cases) {
      SCOPED_TRACE(program + " on \"" + input + "\"");
      const harness::RunResult run = harness::run_solver(program, input);
      EXPECT_TRUE(harness::Rejected(run));
      EXPECT_EQ(run.err, message);
    }
  }
}

// n = 0, n < 0 and K < 0, per program: {input, answer}, an empty answer
// meaning a rejection.
TEST(OpenCases, EmptyAndNegativeCounts) {
  const std::string tree = "3 1\n3 -1 3\n1 2\n2 3\n";
  const std::string negativeK = "3 -1\n3 -1 3\n1 2\n2 3\n";
  struct Row {
    std::string program;
    std::vector<std::pair<std::string, std::string>> cases;
  };
  const std::vector<Row> rows = {
      {"pathpack_full", {{"0 0\n", "0\n"}, {"0 1\n", kNone}, {"0 -1\n", kNone}, {"-1 0\n", ""}, {negativeK, kNone}}},
      {"pathpack_full_slow",
       {{"0 0\n", "0\n"}, {"0 1\n", kNone}, {"0 -1\n", kNone}, {"-1 0\n", ""}, {negativeK, kNone}}},
      {"pathpack_search", {{"0 0\n", "0\n"}, {"0 1\n", kNone}, {"0 -1\n", kNone}, {"-1 0\n", ""}, {negativeK, kNone}}},
      // A negative K lets every path set count: vertices 1 and 3 alone.
      {"pathpack_search_atmost",
       {{"0 0\n", "0\n"}, {"0 1\n", "0\n"}, {"0 -1\n", "0\n"}, {"-1 0\n", ""}, {negativeK, "6\n"},
        {"4 -2147483648\n1 -1 1 1\n1 2\n1 3\n1 4\n", "3\n"}}},
      {"pathpack_search_long",
       {{"0 0\n", "0\n"}, {"0 1\n", kNone}, {"0 -1\n", kNone}, {"-1 0\n", ""}, {negativeK, kNone}}},
      // K > n has no selection: NEG_INF, however large K is; K <= 0 takes no step.
      {"pathpack_greedy",
       {{"0 0\n", "0\n"},
        {"0 1\n", kNone},
        {"-1 0\n", "0\n"},
        {"-1 1\n", kNone},
        {negativeK, "0\n"},
        {"3 4\n3 -1 3\n1 2\n2 3\n", kNone},
        {"1 2147483647\n5\n", kNone}}},
      // Every K but 2 is answered as one path, a negative one included.
      {"pathpack_pairs", {{"0 0\n", kNone}, {"-1 2\n", kNone}, {negativeK, "5\n"}, {tree, "5\n"}}},
      // K > n needs no enumeration; a huge K must not exhaust the stack.
      {"pathpack_enum",
       {{"-1 0\n", ""}, {"0 -1\n", kNone}, {negativeK, kNone}, {"1 1000000000\n5\n", kNone},
        {"3 4\n3 -1 3\n1 2\n2 3\n", kNone}}},
  };
  for (const Row& row : rows) {
    for (const auto& [input, answer] : row.cases) {
      SCOPED_TRACE(row.program + " on \"" + input + "\"");
      const harness::RunResult run = harness::run_solver(row.program, input);
      if (answer.empty()) {
        EXPECT_TRUE(harness::Rejected(run));
      } else {
        EXPECT_TRUE(harness::Answered(run, answer));
      }
    }
  }
}

// K disjoint paths need K distinct vertices: with K > n the dynamic
// programmes answer at once, however large K is, and size nothing by it. Under
// the address cap a table of K entries per vertex would fail. An incomplete or
// malformed instance is still refused first.
TEST(OpenCases, MorePathsThanVerticesAnsweredWithoutTables) {
  const std::vector<std::string> answered = {
      "1 100000000 5",
      "1 2147483647\n-5\n",
      "3 2147483647\n1 -2 3\n1 2\n2 3\n",
      "4 1000000000\n2147483647 -2147483648 0 7\n1 2\n3 1\n4 1\n",
  };
  const std::vector<std::string> rejected = {
      "1 100000000\n",                       // the value missing
      "3 2147483647\n1 2 3\n1 2\n",        // an edge missing
      "3 2147483647\n1 2 3\n1 2\n2 1\n",  // a repeated edge
      "2 2147483647\n1 2\n1 3\n",          // a vertex beyond n
      "2000000000 2147483647\n5\n",       // a huge n: refused before anything of size n is made
  };
  for (const std::string program : {"pathpack_full", "pathpack_full_slow"}) {
    for (const std::string& input : answered) {
      SCOPED_TRACE(program + " on \"" + input + "\"");
      EXPECT_TRUE(harness::Answered(harness::run_solver(program, input, harness::kCappedShortInput), kNone));
    }
    for (const std::string& input : rejected) {
      SCOPED_TRACE(program + " on \"" + input + "\"");
      EXPECT_TRUE(harness::Rejected(harness::run_solver(program, input, harness::kCappedShortInput)));
    }
  }
}

}  // namespace
}  // namespace tree_paths_test
