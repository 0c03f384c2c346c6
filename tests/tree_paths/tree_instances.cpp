/*
 * Both tree generators work through Prüfer codes: they choose n - 2 labels and leave the edges to
 * one decoder, answering n <= 2 directly because no usable code exists there. Edges and values are
 * produced separately, and a tree holding both is then written out as solver input. The random
 * functions share the caller's generator and advance it, so the same seed gives the same instance
 * only if the calls come in the same order.
 */
#include "tests/tree_paths/tree_instances.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <set>

namespace tree_paths_test {

std::string instance_text(const Tree& tree, int K) {
  std::string text = std::to_string(tree.size()) + " " + std::to_string(K) + "\n";
  for (const int value : tree.values) text += std::to_string(value) + " ";
  text += "\n";
  for (const auto& [a, b] : tree.edges) text += std::to_string(a) + " " + std::to_string(b) + "\n";
  return text;
}

std::string answer_line(std::int64_t answer) { return std::to_string(answer) + "\n"; }

std::vector<Edge> tree_from_pruefer(const std::vector<int>& code) {
  const int n = static_cast<int>(code.size()) + 2;
  // A label's degree is one more than its number of occurrences in the code, so the labels missing
  // from the code are the initial leaves. Slot 0 is unused.
  std::vector<int> degree(static_cast<std::size_t>(n) + 1, 1);
  for (const int v : code) ++degree[static_cast<std::size_t>(v)];
  std::set<int> leaves;
  for (int v = 1; v <= n; ++v) {
    if (degree[static_cast<std::size_t>(v)] == 1) leaves.insert(v);
  }
  std::vector<Edge> edges;
  // Each entry takes the smallest current leaf as its neighbour. For {4, 4}, n is 4 and the leaves
  // are 1, 2, 3: the edges are 1-4 and 2-4, after which 4 has degree 1 and becomes a leaf itself.
  for (const int v : code) {
    const int leaf = *leaves.begin();
    leaves.erase(leaves.begin());
    edges.emplace_back(leaf, v);
    if (--degree[static_cast<std::size_t>(v)] == 1) leaves.insert(v);
  }
  // Two leaves always remain, here 3 and 4, and they form the last of the n - 1 edges.
  edges.emplace_back(*leaves.begin(), *leaves.rbegin());
  return edges;
}

std::vector<std::vector<Edge>> all_labelled_trees(int n) {
  if (n <= 1) return {{}};
  if (n == 2) return {{{1, 2}}};
  std::vector<std::vector<Edge>> trees;
  std::vector<int> code(static_cast<std::size_t>(n - 2), 1);
  while (true) {
    trees.push_back(tree_from_pruefer(code));
    // Counts like an odometer with digits 1..n, lowest index fastest: for n = 4, {4, 1} becomes
    // {1, 2}. When every digit is n, k runs off the end and the enumeration stops.
    std::size_t k = 0;
    while (k < code.size() && code[k] == n) code[k++] = 1;
    if (k == code.size()) break;
    ++code[k];
  }
  return trees;
}

std::vector<Edge> random_tree(int n, std::mt19937& rng) {
  if (n <= 1) return {};
  if (n == 2) return {{1, 2}};
  std::uniform_int_distribution<int> vertex(1, n);
  std::vector<int> code(static_cast<std::size_t>(n - 2));
  for (int& v : code) v = vertex(rng);
  return tree_from_pruefer(code);
}

std::vector<Edge> shuffled(std::vector<Edge> edges, std::mt19937& rng) {
  std::shuffle(edges.begin(), edges.end(), rng);
  for (auto& [a, b] : edges) {
    if (rng() % 2 == 1) std::swap(a, b);
  }
  return edges;
}

namespace {
const std::vector<int> kExtremes = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -1, 0};
}  // namespace

std::vector<int> make_values(int n, Values pattern, std::mt19937& rng) {
  std::uniform_int_distribution<int> mixed(-6, 6), negative(-9, -1), non_negative(0, 5), ties(-1, 1);
  std::vector<int> values(static_cast<std::size_t>(n));
  for (int& value : values) {
    switch (pattern) {
      case Values::mixed: value = mixed(rng); break;
      case Values::negative: value = negative(rng); break;
      case Values::non_negative: value = non_negative(rng); break;
      case Values::ties: value = ties(rng); break;
      case Values::extreme: value = kExtremes[rng() % kExtremes.size()]; break;
    }
  }
  return values;
}

const char* pattern_name(Values pattern) {
  switch (pattern) {
    case Values::mixed: return "mixed";
    case Values::negative: return "negative";
    case Values::non_negative: return "non-negative";
    case Values::ties: return "ties";
    case Values::extreme: return "extreme";
  }
  return "?";
}

}  // namespace tree_paths_test
