// Every solver against the exhaustive reference on every small tree: the
// exact ones agree with it, the inexact ones are off in precisely their
// stated way. Edge order and the ends within each edge are shuffled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "harness/expectations.h"
#include "harness/run_solver.h"
#include "tests/tree_paths/reference.h"
#include "tests/tree_paths/tree_instances.h"

namespace tree_paths_test {
namespace {

constexpr Values kPatterns[] = {Values::mixed, Values::negative, Values::non_negative, Values::ties};

std::vector<Edge> relabelled(const std::vector<Edge>& edges, const std::vector<int>& label) {
  std::vector<Edge> result;
  for (const auto& [a, b] : edges) result.emplace_back(label[static_cast<std::size_t>(a - 1)], label[static_cast<std::size_t>(b - 1)]);
  return result;
}

// Shapes worth having among the larger sampled trees.
std::vector<std::vector<Edge>> shapes(int n) {
  std::vector<Edge> path, star, spider, caterpillar, doubleStar;
  for (int v = 1; v < n; ++v) path.emplace_back(v, v + 1);
  for (int v = 2; v <= n; ++v) star.emplace_back(1, v);
  for (int v = 2; v <= n; ++v) spider.emplace_back(v <= 4 ? 1 : v - 3, v);
  for (int v = 2; v <= n; ++v) caterpillar.emplace_back(v % 2 == 0 ? std::max(1, v - 2) : v - 1, v);
  for (int v = 2; v <= n; ++v) doubleStar.emplace_back(v == 2 || v % 2 == 1 ? 1 : 2, v);
  std::vector<int> middleFirst(static_cast<std::size_t>(n));
  for (int v = 1; v <= n; ++v) middleFirst[static_cast<std::size_t>(v - 1)] = (v + n / 2 - 1) % n + 1;
  return {path, star, spider, caterpillar, doubleStar, relabelled(path, middleFirst), relabelled(star, middleFirst)};
}

// All labelled trees up to 5 vertices (four value patterns below 5, two for
// each tree of 5), then shapes and random trees of 6 and 7 with two patterns.
std::vector<Tree> small_trees() {
  std::mt19937 rng(20261221);
  std::vector<Tree> trees;
  auto add = [&](const std::vector<Edge>& edges, int n, Values pattern) {
    trees.push_back({make_values(n, pattern, rng), shuffled(edges, rng)});
  };
  for (int n = 1; n <= 5; ++n) {
    const auto all = all_labelled_trees(n);
    for (std::size_t t = 0; t < all.size(); ++t) {
      for (std::size_t p = 0; p < 4; ++p) {
        if (n < 5 || p == t % 4 || p == (t + 2) % 4) add(all[t], n, kPatterns[p]);
      }
    }
  }
  for (const int n : {6, 7}) {
    std::vector<std::vector<Edge>> sampled = shapes(n);
    for (int k = 0; k < 30; ++k) sampled.push_back(random_tree(n, rng));
    for (std::size_t t = 0; t < sampled.size(); ++t) {
      add(sampled[t], n, kPatterns[t % 4]);
      add(sampled[t], n, kPatterns[(t + 1) % 4]);
    }
  }
  return trees;
}

const std::vector<Tree>& all_small_trees() {
  static const std::vector<Tree> trees = small_trees();
  return trees;
}

harness::RunResult run(const std::string& program, const std::string& input) {
  return harness::run_solver(program, input, harness::kStackAlreadyReserved);
}

void expect_answer(const std::string& program, const std::string& input, std::int64_t expected) {
  SCOPED_TRACE(program);
  EXPECT_TRUE(harness::Answered(run(program, input), answer_line(expected)));
}

void check_every_solver(const Tree& tree) {
  const int n = tree.size();
  const ExhaustiveBest best = exhaustive_best(tree);
  for (int K = 0; K <= n + 1; ++K) {
    const std::string input = instance_text(tree, K);
    SCOPED_TRACE(input);
    const std::int64_t exact = exact_answer(best, K);
    for (const char* program : {"pathpack_full", "pathpack_full_slow", "pathpack_search"}) {
      expect_answer(program, input, exact);
    }
    if (K > n || std::pow(n, 2 * K) <= 20000) expect_answer("pathpack_enum", input, exact);
    // Every K but 2 is answered as one path.
    expect_answer("pathpack_pairs", input, exact_answer(best, K == 2 ? 2 : 1));

    const std::int64_t atMost = *std::max_element(best.exactly.begin(), best.exactly.begin() + std::min(K, n) + 1);
    expect_answer("pathpack_search_atmost", input, atMost);
    const bool noNegativeValue = std::all_of(tree.values.begin(), tree.values.end(), [](int v) { return v >= 0; });
    if (K <= n && noNegativeValue) {
      EXPECT_EQ(atMost, exact);
    }

    const std::int64_t longOnly = K <= n ? best.exactlyLong[static_cast<std::size_t>(K)] : NEG_INF;
    expect_answer("pathpack_search_long", input, longOnly);
    EXPECT_LE(longOnly, exact);

    const std::int64_t greedy = K <= n ? greedy_model(tree, K) : NEG_INF;
    expect_answer("pathpack_greedy", input, greedy);
    EXPECT_LE(greedy, exact);
    if (K <= 1) {
      EXPECT_EQ(greedy, exact);
    }
  }
}

constexpr int kSmallTreeShards = 40;

class EverySmallTree : public ::testing::TestWithParam<int> {};

TEST_P(EverySmallTree, SolversMeetTheirStatedExactness) {
  const auto& trees = all_small_trees();
  for (std::size_t t = static_cast<std::size_t>(GetParam()); t < trees.size(); t += kSmallTreeShards) {
    check_every_solver(trees[t]);
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, EverySmallTree, ::testing::Range(0, kSmallTreeShards));

// Random trees of 8 to 10 vertices, extreme values among the patterns; the
// search only up to 3 paths, where its time stays small.
class RandomMediumTree : public ::testing::TestWithParam<int> {};

TEST_P(RandomMediumTree, ExactSolversAgreeWithTheReference) {
  std::mt19937 rng(static_cast<std::mt19937::result_type>(GetParam()));
  for (int round = 0; round < 3; ++round) {
    const int n = 8 + round;
    const Values pattern = round == 0 ? Values::extreme : kPatterns[static_cast<std::size_t>(GetParam() + round) % 4];
    const Tree tree{make_values(n, pattern, rng), shuffled(random_tree(n, rng), rng)};
    const ExhaustiveBest best = exhaustive_best(tree);
    for (int K = 0; K <= n + 1; ++K) {
      const std::string input = instance_text(tree, K);
      SCOPED_TRACE(input);
      expect_answer("pathpack_full", input, exact_answer(best, K));
      expect_answer("pathpack_full_slow", input, exact_answer(best, K));
      if (K <= 3) expect_answer("pathpack_search", input, exact_answer(best, K));
      if (K <= 2) expect_answer("pathpack_pairs", input, exact_answer(best, K == 0 ? 1 : K));
      expect_answer("pathpack_greedy", input, K <= n ? greedy_model(tree, K) : NEG_INF);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomMediumTree, ::testing::Range(1, 11));

// Beyond the reference: the size-bounded merges against the unbounded ones
// on trees of up to 300 vertices, wide stars and long paths among them.
class LargeTree : public ::testing::TestWithParam<int> {};

TEST_P(LargeTree, SizeBoundedMergesChangeNoAnswer) {
  std::mt19937 rng(static_cast<std::mt19937::result_type>(1000 + GetParam()));
  const int n = 20 + GetParam() * 35;
  std::vector<std::vector<Edge>> trees = {random_tree(n, rng)};
  const auto special = shapes(n);
  trees.push_back(special[static_cast<std::size_t>(GetParam()) % special.size()]);
  for (const auto& edges : trees) {
    const Tree tree{make_values(n, GetParam() % 2 == 0 ? Values::extreme : Values::mixed, rng), shuffled(edges, rng)};
    for (const int K : {0, 1, 2, 3, 5, 8, 12, n / 2, n, n + 1}) {
      const std::string input = instance_text(tree, K);
      SCOPED_TRACE("n = " + std::to_string(n) + ", K = " + std::to_string(K));
      const harness::RunResult full = run("pathpack_full", input);
      EXPECT_TRUE(harness::Answered(run("pathpack_full_slow", input), full.out));
      EXPECT_TRUE(full.err.empty() && full.exit_code == 0) << harness::describe(full);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Size, LargeTree, ::testing::Range(0, 9));

}  // namespace
}  // namespace tree_paths_test
