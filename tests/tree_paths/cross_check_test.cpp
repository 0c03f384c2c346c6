// Every solver against the exhaustive reference on every small tree: the
// exact ones agree with it, the inexact ones are off in precisely their
// stated way. Edge order and the ends within each edge are shuffled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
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

// The joining reference is a method of its own; on every small tree it must
// agree with the exhaustive one before it stands in for it on larger trees.
TEST(JoiningReference, AgreesWithTheExhaustiveOneOnSmallTrees) {
  for (const Tree& tree : all_small_trees()) {
    SCOPED_TRACE(instance_text(tree, 0));
    EXPECT_EQ(best_by_joining(tree), exhaustive_best(tree).exactly);
  }
}

// Shapes at the edges of the breadth-first layout and of rows bounded by
// part sizes: deep paths rooted at an end and in the middle, stars solved
// from their centre and from a leaf, brooms, caterpillars whose spine
// vertices list a leaf first, complete binary trees, spiders; K at the
// smallest counts, around the sizes of vertex 1's subtrees, and up to n + 1;
// 32-bit extreme values, negative values and the least value everywhere.
std::vector<Edge> broom(int n) {
  std::vector<Edge> edges;
  for (int v = 2; v <= n; ++v) edges.emplace_back(v <= n / 2 ? v - 1 : n / 2, v);
  return edges;
}

std::vector<Edge> caterpillar_leaf_first(int n) {
  std::vector<Edge> edges;
  for (int v = 1; v + 1 <= n; v += 2) {
    edges.emplace_back(v, v + 1);
    if (v + 2 <= n) edges.emplace_back(v, v + 2);
  }
  return edges;
}

std::vector<Edge> complete_binary(int n) {
  std::vector<Edge> edges;
  for (int v = 2; v <= n; ++v) edges.emplace_back(v / 2, v);
  return edges;
}

std::vector<Edge> star_centred_on(int n, int centre) {
  std::vector<Edge> edges;
  for (int v = 1; v <= n; ++v) {
    if (v != centre) edges.emplace_back(centre, v);
  }
  return edges;
}

// Sizes of the subtrees of vertex 1's neighbours, vertex 1 as the root.
std::vector<int> subtree_sizes_below_vertex_one(const Tree& tree) {
  const int n = tree.size();
  std::vector<std::vector<int>> neighbours(static_cast<std::size_t>(n) + 1);
  for (const auto& [a, b] : tree.edges) {
    neighbours[static_cast<std::size_t>(a)].push_back(b);
    neighbours[static_cast<std::size_t>(b)].push_back(a);
  }
  std::vector<int> sizes;
  for (const int top : neighbours[1]) {
    int size = 0;
    std::vector<std::pair<int, int>> stack{{top, 1}};
    while (!stack.empty()) {
      const auto [v, from] = stack.back();
      stack.pop_back();
      ++size;
      for (const int w : neighbours[static_cast<std::size_t>(v)]) {
        if (w != from) stack.emplace_back(w, v);
      }
    }
    sizes.push_back(size);
  }
  return sizes;
}

std::vector<int> shaped_values(int n, int pattern, std::mt19937& rng) {
  if (pattern == 2) return std::vector<int>(static_cast<std::size_t>(n), std::numeric_limits<int>::min());
  return make_values(n, pattern == 0 ? Values::extreme : Values::negative, rng);
}

class ShapedTree : public ::testing::TestWithParam<int> {};

TEST_P(ShapedTree, DynamicProgrammesAgreeWithTheJoiningReference) {
  std::mt19937 rng(static_cast<std::mt19937::result_type>(500 + GetParam()));
  for (const int n : {1, 2, 3, 61, 256}) {
    std::vector<int> middleFirst(static_cast<std::size_t>(n));
    for (int v = 1; v <= n; ++v) middleFirst[static_cast<std::size_t>(v - 1)] = (v + n / 2 - 1) % n + 1;
    const std::vector<std::vector<Edge>> all = {
        shapes(n)[0],                                // path from vertex 1
        relabelled(shapes(n)[0], middleFirst),       // path with vertex 1 in the middle
        star_centred_on(n, 1),                       // every leaf waits for vertex 1
        star_centred_on(n, n),                       // vertex 1 is a leaf
        broom(n),
        caterpillar_leaf_first(n),
        complete_binary(n),
        shapes(n)[2],                                // spider
        random_tree(n, rng),
    };
    const std::vector<Edge>& edges = all[static_cast<std::size_t>(GetParam())];
    const Tree tree{shaped_values(n, (GetParam() + n) % 3, rng), shuffled(edges, rng)};
    const std::vector<std::int64_t> best = best_by_joining(tree);
    std::set<int> counts = {0, 1, 2, 3, n - 1, n, n + 1};
    for (const int size : subtree_sizes_below_vertex_one(tree)) counts.insert({size - 1, size, size + 1});
    for (const int K : counts) {
      if (K < 0 || K > n + 1) continue;
      const std::string input = instance_text(tree, K);
      SCOPED_TRACE("n = " + std::to_string(n) + ", K = " + std::to_string(K) + ": " + input.substr(0, 200));
      const std::int64_t exact = K <= n ? best[static_cast<std::size_t>(K)] : NEG_INF;
      expect_answer("pathpack_full", input, exact);
      // The unbounded merges cost n K^2.
      if (static_cast<double>(n) * (K + 1) * (K + 1) <= 2e6) expect_answer("pathpack_full_slow", input, exact);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shape, ShapedTree, ::testing::Range(0, 9));

}  // namespace
}  // namespace tree_paths_test
