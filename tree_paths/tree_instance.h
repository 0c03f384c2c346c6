#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The instance that every tree solver reads, held process-wide: vertices are
// zero-based once read (input vertex i+1 is index i).
namespace tree_paths {

// Every vertex's neighbours in one flat array, list after list, each list in
// the order in which its edges were read.
class AdjacencyLists {
 public:
  // Precondition: v < size().
  std::span<const int> operator[](std::size_t v) const {
    return {neighbours_.data() + listStart_[v], neighbours_.data() + listStart_[v + 1]};
  }
  std::size_t size() const { return listStart_.empty() ? 0 : listStart_.size() - 1; }

  // Hints that list v will be read soon: where it starts, then (once that has
  // arrived) the list itself. Precondition: v < size().
  void prefetch_start(std::size_t v) const { __builtin_prefetch(listStart_.data() + v); }
  void prefetch_list(std::size_t v) const { __builtin_prefetch(neighbours_.data() + listStart_[v]); }
  // The same without waiting for the start: a tree's lists average two
  // entries, so where vertices of degree two follow each other, as along a
  // path, list v starts within a few entries of 2v.
  void prefetch_list_guessed(std::size_t v) const {
    __builtin_prefetch(neighbours_.data() + std::min(2 * v, neighbours_.size()));
  }

  // The lists of `vertexCount` vertices from edges given as pairs of
  // zero-based ends: edge a b appends b to list a, then a to list b.
  void assign(std::size_t vertexCount, const std::vector<int>& edgeEnds);

  // Gives the storage back; size() is 0 afterwards.
  void release() {
    listStart_ = {};
    neighbours_ = {};
  }

 private:
  // List v is neighbours_[listStart_[v], listStart_[v+1]); 2(n-1) < 2^32.
  std::vector<std::uint32_t> listStart_;
  std::vector<int> neighbours_;
};

extern int n;
extern int K;
extern std::vector<int> vertexValue;
extern AdjacencyLists adjacency;

// The tree rooted at vertex 0 in breadth-first order, each vertex's children
// in adjacency order: breadthFirstOrder[i] is the vertex at position i (0 at
// position 0), and its children are at positions firstChild[i] to
// firstChild[i+1]-1. So every vertex comes after its parent, and a parent's
// position never decreases with its children's. Both hold n entries (n+1
// for firstChild) once an instance with n >= 1 is read.
extern std::vector<int> breadthFirstOrder;
extern std::vector<std::uint32_t> firstChild;

// A zero-based vertex as a container index. Precondition: 0 <= vertex.
inline std::size_t index(int vertex) { return static_cast<std::size_t>(vertex); }

// Marks a table entry that no selection reaches; the answer when none exists.
// Tested by equality only.
inline constexpr std::int64_t NEG_INF = -1000000000000000000;

// Whether a program has an answer for a negative vertex count.
enum class NegativeCount { rejected, answered };

// The stream set-up of every tree solver (unsynchronised), then n, K, the
// values and (for n > 1) the n-1 edges from std::cin into vertexValue,
// adjacency and the breadth-first order. For n <= 0 nothing more is read.
// Rejects an input that ends early or holds a token that is not a 32-bit
// integer, a vertex number outside 1..n, and edges that do not form a tree,
// each as soon as the edges read so far show it, so that every traversal
// afterwards stays finite and in bounds.
void read_tree_instance(NegativeCount negativeCount);

}  // namespace tree_paths
