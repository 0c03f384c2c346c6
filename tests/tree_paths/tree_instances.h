#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

// Tree instances for the tests, in the solvers' input format.
namespace tree_paths_test {

inline constexpr std::int64_t NEG_INF = -1000000000000000000;

using Edge = std::pair<int, int>;  // one-based, as written

struct Tree {
  std::vector<int> values;
  std::vector<Edge> edges;
  int size() const { return static_cast<int>(values.size()); }
};

// "n K / values / edges", each edge as written.
std::string instance_text(const Tree& tree, int K);

// The answer line of every tree solver.
std::string answer_line(std::int64_t answer);

// Every labelled tree on n vertices (n^(n-2) of them for n >= 2), from Prüfer codes; values 0.
std::vector<std::vector<Edge>> all_labelled_trees(int n);

// The tree of one Prüfer code (entries 1..n, length n-2).
std::vector<Edge> tree_from_pruefer(const std::vector<int>& code);

// A uniformly random labelled tree.
std::vector<Edge> random_tree(int n, std::mt19937& rng);

// The same tree with its edges in random order and each edge's ends swapped at random.
std::vector<Edge> shuffled(std::vector<Edge> edges, std::mt19937& rng);

// The value patterns of the cross-checks; extreme draws from the ends of the
// 32-bit range, so that only 64-bit sums are right.
enum class Values { mixed, negative, non_negative, ties, extreme };
std::vector<int> make_values(int n, Values pattern, std::mt19937& rng);
const char* pattern_name(Values pattern);

// Every solver of the subsystem, and the four that are exact on every tree.
inline const std::vector<std::string> kAllSolvers = {
    "pathpack_full",          "pathpack_full_slow", "pathpack_search", "pathpack_search_atmost",
    "pathpack_search_long",   "pathpack_greedy",    "pathpack_pairs",  "pathpack_enum"};
inline const std::vector<std::string> kExactSolvers = {"pathpack_full", "pathpack_full_slow", "pathpack_search",
                                                       "pathpack_enum"};

}  // namespace tree_paths_test
