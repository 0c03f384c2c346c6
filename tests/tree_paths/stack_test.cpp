// The recursion runs as deep as the tree: a path of 200000 vertices from an
// ordinary 8 MB shell stack.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "harness/expectations.h"
#include "harness/run_solver.h"
#include "tests/tree_paths/tree_instances.h"

namespace tree_paths_test {
namespace {

constexpr rlim_t kShellStack = rlim_t{8} << 20;

TEST(Stack, DeepPathFromAnOrdinaryShellStack) {
  constexpr int n = 200000;
  Tree path;
  for (int v = 1; v <= n; ++v) path.values.push_back(v % 7 - 3);
  for (int v = 1; v < n; ++v) path.edges.emplace_back(v, v + 1);
  // One path on a path: the best sum of a non-empty run of values.
  std::int64_t best = NEG_INF, endingHere = 0;
  for (const int value : path.values) {
    endingHere = std::max<std::int64_t>(endingHere + value, value);
    best = std::max(best, endingHere);
  }
  const std::string input = instance_text(path, 1);
  for (const std::string program : {"pathpack_full", "pathpack_full_slow"}) {
    SCOPED_TRACE(program);
    EXPECT_TRUE(harness::Answered(harness::run_solver(program, input, {.stack_soft_limit = kShellStack, .stack_hard_limit = {}}),
                                  answer_line(best)));
  }
}

TEST(Stack, SmallInstanceUnderAHardLimit) {
  const harness::RunOptions fixedStack{.stack_soft_limit = kShellStack, .stack_hard_limit = kShellStack};
  for (const std::string& program : kAllSolvers) {
    SCOPED_TRACE(program);
    EXPECT_TRUE(harness::Answered(harness::run_solver(program, "3 1\n3 -1 3\n1 2\n2 3\n", fixedStack), "5\n"));
  }
}

}  // namespace
}  // namespace tree_paths_test
