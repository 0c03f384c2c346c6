// Complete instances of 200000 vertices, deep and wide, with answers known in
// closed form: the dynamic programmes answer them within the address cap of
// short inputs, K up to n included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "harness/expectations.h"
#include "harness/run_solver.h"
#include "tests/tree_paths/reference.h"
#include "tests/tree_paths/tree_instances.h"

namespace tree_paths_test {
namespace {

constexpr int kVertices = 200000;

std::size_t at(int v) { return static_cast<std::size_t>(v); }

std::vector<int> random_values(int count, int low, int high, std::mt19937& rng) {
  std::uniform_int_distribution<int> value(low, high);
  std::vector<int> values(at(count));
  for (int& v : values) v = value(rng);
  return values;
}

// A path through the vertices in a random order, edges shuffled; `inPathOrder`
// are the values along it.
Tree shuffled_path(const std::vector<int>& inPathOrder, std::mt19937& rng) {
  const int n = static_cast<int>(inPathOrder.size());
  std::vector<int> label(at(n));
  std::iota(label.begin(), label.end(), 1);
  std::shuffle(label.begin(), label.end(), rng);
  Tree tree{std::vector<int>(at(n)), {}};
  for (int i = 0; i < n; ++i) tree.values[at(label[at(i)] - 1)] = inPathOrder[at(i)];
  for (int i = 0; i + 1 < n; ++i) tree.edges.emplace_back(label[at(i)], label[at(i + 1)]);
  tree.edges = shuffled(tree.edges, rng);
  return tree;
}

// A star whose centre is vertex `centre` (one-based).
Tree star(const std::vector<int>& values, int centre) {
  Tree tree{values, {}};
  for (int v = 1; v <= tree.size(); ++v) {
    if (v != centre) tree.edges.emplace_back(centre, v);
  }
  return tree;
}

std::vector<int> without(std::vector<int> values, int vertex) {
  values.erase(values.begin() + vertex - 1);
  return values;
}

struct Case {
  std::string name;
  Tree tree;
  std::vector<std::pair<int, std::int64_t>> answers;  // (K, answer)
};

std::vector<Case> cases() {
  std::mt19937 rng(4711);
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  std::vector<Case> result;

  for (const bool negative : {false, true}) {
    const std::vector<int> alongPath = random_values(kVertices, kMin, negative ? -1 : kMax, rng);
    Case path{negative ? "path, negative values" : "path, 32-bit values", shuffled_path(alongPath, rng), {}};
    for (const int K : {1, 2, 10}) path.answers.emplace_back(K, best_disjoint_runs(alongPath, K));
    result.push_back(path);
  }

  for (const int centre : {1, kVertices / 2}) {
    const std::vector<int> values = random_values(kVertices, kMin, kMax, rng);
    Case wide{"star centred on vertex " + std::to_string(centre), star(values, centre), {}};
    const int centreValue = values[at(centre - 1)];
    for (const int K : {1, 2, 10}) {
      wide.answers.emplace_back(K, star_answer(centreValue, without(values, centre), K));
    }
    result.push_back(wide);
  }
  return result;
}

// The unbounded merges cost K^2 per vertex: they run the small K only.
constexpr int kSlowLimit = 10;

TEST(LargeInstances, DeepAndWideTreesOfTwoHundredThousandVertices) {
  for (const Case& c : cases()) {
    for (const auto& [K, answer] : c.answers) {
      const std::string input = instance_text(c.tree, K);
      for (const std::string program : {"pathpack_full", "pathpack_full_slow"}) {
        if (program == "pathpack_full_slow" && K > kSlowLimit) continue;
        SCOPED_TRACE(program + " on a " + c.name + " with K = " + std::to_string(K));
        EXPECT_TRUE(harness::Answered(harness::run_solver(program, input, harness::kCappedShortInput), answer_line(answer)));
      }
    }
  }
}

}  // namespace
}  // namespace tree_paths_test
