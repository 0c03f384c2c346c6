// Deep trees from an ordinary 8 MB shell stack: a path of 200000 vertices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "harness/expectations.h"
#include "harness/run_solver.h"
#include "tests/tree_paths/tree_instances.h"

namespace tree_paths_test {
namespace {

constexpr rlim_t kShellStack = rlim_t{8} << 20;

// A path of 200000 vertices and one path on it: the best sum of a non-empty
// run of values.
struct DeepPath {
  std::string input;
  std::string answer;
};

DeepPath deep_path() {
  constexpr int n = 200000;
  Tree path;
  for (int v = 1; v <= n; ++v) path.values.push_back(v % 7 - 3);
  for (int v = 1; v < n; ++v) path.edges.emplace_back(v, v + 1);
  std::int64_t best = NEG_INF, endingHere = 0;
  for (const int value : path.values) {
    endingHere = std::max<std::int64_t>(endingHere + value, value);
    best = std::max(best, endingHere);
  }
  return {instance_text(path, 1), answer_line(best)};
}

TEST(Stack, DeepPathFromAnOrdinaryShellStack) {
  const DeepPath path = deep_path();
  for (const std::string program : {"pathpack_full", "pathpack_full_slow"}) {
    SCOPED_TRACE(program);
    EXPECT_TRUE(harness::Answered(
        harness::run_solver(program, path.input, {.stack_soft_limit = kShellStack, .stack_hard_limit = {}}), path.answer));
  }
}

// The dynamic programmes do not recurse: they need no more stack than a shell
// gives, even where the reserve cannot be raised.
TEST(Stack, DeepPathWithinAHardShellLimit) {
  const DeepPath path = deep_path();
  const harness::RunOptions fixedStack{.stack_soft_limit = kShellStack, .stack_hard_limit = kShellStack};
  for (const std::string program : {"pathpack_full", "pathpack_full_slow"}) {
    SCOPED_TRACE(program);
    EXPECT_TRUE(harness::Answered(harness::run_solver(program, path.input, fixedStack), path.answer));
  }
}

Tree path_of_ones(int n) {
  Tree path;
  path.values.assign(static_cast<std::size_t>(n), 1);
  for (int v = 1; v < n; ++v) path.edges.emplace_back(v, v + 1);
  return path;
}

// The programs whose traversals recurse once per vertex raise a soft limit
// far below what a long path needs, so the path runs to its answer.
TEST(Stack, RecursingProgramsRaiseASmallSoftLimit) {
  constexpr int n = 3000;
  const Tree path = path_of_ones(n);
  const harness::RunOptions smallSoftStack{.stack_soft_limit = rlim_t{64} << 10};
  // The parent table is filled from every root before any path is chosen.
  for (const std::string program : {"pathpack_search", "pathpack_search_atmost", "pathpack_search_long"}) {
    SCOPED_TRACE(program);
    EXPECT_TRUE(harness::Answered(harness::run_solver(program, instance_text(path, 0), smallSoftStack), "0\n"));
  }
  EXPECT_TRUE(harness::Answered(harness::run_solver("pathpack_greedy", instance_text(path, 1), smallSoftStack),
                                answer_line(n)));
  // The pair and endpoint enumerations take n^3 steps on a path: a shorter
  // one under a smaller limit, which its recursion still outgrows. Not
  // smaller still: the sanitizer runtime's own start needs about 16 KB.
  const harness::RunOptions tinySoftStack{.stack_soft_limit = rlim_t{24} << 10};
  for (const std::string program : {"pathpack_pairs", "pathpack_enum"}) {
    SCOPED_TRACE(program);
    EXPECT_TRUE(harness::Answered(harness::run_solver(program, instance_text(path_of_ones(400), 1), tinySoftStack),
                                  "400\n"));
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
