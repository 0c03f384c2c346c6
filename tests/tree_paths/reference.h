#pragma once

#include <cstdint>
#include <vector>

#include "tests/tree_paths/tree_instances.h"

// Small exhaustive methods, independent of the solvers, for trees of up to
// about a dozen vertices.
namespace tree_paths_test {

struct ExhaustiveBest {
  // Entry k (0..n): best total of exactly k disjoint paths; entry 0 is 0.
  std::vector<std::int64_t> exactly;
  // Entry k: the same with every path of two or more vertices; NEG_INF where none exist.
  std::vector<std::int64_t> exactlyLong;
};

// Visits every set of disjoint paths once, deciding the lowest undecided
// vertex each time: off every path, or on one path of undecided vertices.
ExhaustiveBest exhaustive_best(const Tree& tree);

// The exact answer for any K: NEG_INF below 0 and above n.
std::int64_t exact_answer(const ExhaustiveBest& best, int K);

// The greedy path selection as stated, replayed on path vertex sets: each
// step takes the free path of the greatest (total, lowest start, highest
// end), or splits a taken path when that total is negative and a taken path
// has two or more vertices. Precondition: 0 <= K <= n.
std::int64_t greedy_model(const Tree& tree, int K);

// Entry k (0..n): best total of exactly k disjoint paths, by a dynamic
// programming of its own kind: a path is counted where it starts and the
// count drops when two paths are joined, for trees of up to a few thousand
// vertices (time and memory O(n^2)).
std::vector<std::int64_t> best_by_joining(const Tree& tree);

// Best total of exactly K disjoint non-empty runs of consecutive values: the
// answer on a path whose vertices carry these values in path order, for
// 0 <= K; NEG_INF when K exceeds the length. Time O(length * K).
std::int64_t best_disjoint_runs(const std::vector<int>& values, int K);

// The answer on a star with centre value `centre` and these leaf values, for
// 0 <= K: either K leaves alone, or K-1 leaves alone and one path through the
// centre with up to two more leaves.
std::int64_t star_answer(int centre, std::vector<int> leaves, int K);

}  // namespace tree_paths_test
