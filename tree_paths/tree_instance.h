#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The instance that every tree solver reads, held process-wide: vertices are
// zero-based once read (input vertex i+1 is index i).
namespace tree_paths {

extern int n;
extern int K;
extern std::vector<int> vertexValue;
extern std::vector<std::vector<int>> adjacency;

// A zero-based vertex as a container index. Precondition: 0 <= vertex.
inline std::size_t index(int vertex) { return static_cast<std::size_t>(vertex); }

// Marks a table entry that no selection reaches; the answer when none exists.
// Tested by equality only.
inline constexpr std::int64_t NEG_INF = -1000000000000000000;

// Whether a program has an answer for a negative vertex count.
enum class NegativeCount { rejected, answered };

// The stream set-up of every tree solver (unsynchronised), then n, K, the
// values and (for n > 1) the n-1 edges from std::cin; edge a b appends b-1 to
// list a-1, then a-1 to list b-1. For n <= 0 nothing more is read. Rejects an
// input that ends early or holds a token that is not a 32-bit integer, a
// vertex number outside 1..n, and edges that do not form a tree, so that
// every traversal afterwards stays finite and in bounds.
void read_tree_instance(NegativeCount negativeCount);

}  // namespace tree_paths
