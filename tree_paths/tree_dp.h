#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "tree_paths/tree_instance.h"

// The tree dynamic programming over three vertex states shared by
// pathpack_full and pathpack_full_slow: the children-first traversal from
// vertex 0 and the sentinel-tested merges. The two programs differ in how far
// the merges run: up to the sizes of the parts merged, or up to K alone.
namespace tree_paths {

// Entry t of the rows of a part (a vertex v with the children merged so far):
// the best totals with exactly t completed paths, where v lies on no path
// (free), is the upper end of a path still open towards the parent, its value
// counted (open), or lies inside a completed path that runs through v between
// two children's subtrees (joined).
struct StateTotals {
  std::int64_t free;
  std::int64_t open;
  std::int64_t joined;
};

// What a solved vertex hands its parent, entry t for t completed paths: its
// best totals with the vertex on no open path (free or joined), and as the
// upper end of a path open towards the parent.
struct ClosedOpen {
  std::int64_t closed;
  std::int64_t open;
};

// The answers that need no rows, once the instance is read: NEG_INF for K < 0
// and for K > n (K disjoint paths need K distinct vertices), 0 for K = 0.
// Otherwise nothing: then 1 <= K <= n.
std::optional<std::int64_t> answer_without_rows();

// Solves every vertex after its children, from the last breadth-first
// position to the first, merging each vertex's children in adjacency order,
// and returns the answer; nothing recurses. What a solved vertex other than
// a leaf hands its parent waits in a queue (a leaf's follows from its value).
// A parent's position never decreases with its children's, so when a
// vertex's turn comes its children are exactly the oldest entries waiting.
// Those that wait head disjoint subtrees of two or more vertices, so they
// hold no more than n entries together (n (K+1) / 2 with rows of K+1
// entries). The adjacency lists are not needed, so they are released
// first. Precondition: 1 <= K <= n.
//
// Merges supplies the arithmetic:
//   unreachable()            the entry of a total that no choice reaches
//   row_length(size)         the entries of a part of `size` vertices
//   finish(rows, value, child)
//                            writes the vertex's ClosedOpen entries, as many
//                            as its rows
//   merge(rows, mergedLength, mergedChildren, child, childRowLength, value)
//                            merges the next child into v's rows, grown to
//                            the length of the merged part with unreachable()
//                            entries; mergedChildren counts those before it
//   answer(rows, value)      from the rows of vertex 0
template <class Merges>
std::int64_t solve_children_first(Merges& merges) {
  // How far ahead of its turn a vertex's value is fetched.
  constexpr std::size_t kValuesAhead = 16;
  adjacency.release();
  const StateTotals none{merges.unreachable(), merges.unreachable(), merges.unreachable()};
  // Vertices of each solved subtree, by position.
  std::vector<int> partSize(index(n));
  // The rows of a vertex alone: on no path it scores 0.
  const std::size_t loneLength = merges.row_length(1);
  std::vector<StateTotals> lone{{0, none.open, none.joined}};
  lone.resize(loneLength, none);
  // What a leaf hands up, made from its value when its parent takes it.
  std::vector<ClosedOpen> leaf(loneLength);
  // The rows of the vertex being solved, the longest that any part needs.
  std::vector<StateTotals> rows(merges.row_length(n));
  // Solved vertices other than leaves whose parent is still to come, the
  // highest position first: entries oldest to newest-1.
  std::vector<ClosedOpen> waiting(loneLength);
  std::size_t oldest = 0;
  std::size_t newest = 0;

  for (std::size_t i = index(n); i-- > 0;) {
    // The values lie in vertex order: the one needed a little later is
    // fetched early, so that its memory wait overlaps this vertex's work.
    if (i >= kValuesAhead) __builtin_prefetch(vertexValue.data() + breadthFirstOrder[i - kValuesAhead]);
    const std::size_t first = firstChild[i];
    const std::size_t end = firstChild[i + 1];
    if (first == end && i != 0) {
      partSize[i] = 1;
      continue;
    }
    const std::int64_t value = vertexValue[index(breadthFirstOrder[i])];
    int size = 1;
    std::size_t length = loneLength;
    std::copy(lone.begin(), lone.end(), rows.begin());

    // The children wait from the last to the first: the first child's entries
    // end the run of this vertex's waiting entries.
    std::size_t runEnd = oldest;
    for (std::size_t c = first; c < end; ++c) {
      if (partSize[c] > 1) runEnd += merges.row_length(partSize[c]);
    }
    oldest = runEnd;
    for (std::size_t c = first; c < end; ++c) {
      const std::size_t childRowLength = merges.row_length(partSize[c]);
      const ClosedOpen* child = leaf.data();
      if (partSize[c] == 1) {
        merges.finish(lone, vertexValue[index(breadthFirstOrder[c])], leaf.data());
      } else {
        runEnd -= childRowLength;
        child = waiting.data() + runEnd;
      }
      const std::size_t mergedLength = length;
      size += partSize[c];
      length = merges.row_length(size);
      std::fill(rows.begin() + static_cast<std::ptrdiff_t>(mergedLength),
                rows.begin() + static_cast<std::ptrdiff_t>(length), none);
      merges.merge(rows.data(), mergedLength, c - first, child, childRowLength, value);
    }
    if (i == 0) return merges.answer(std::span(rows.data(), length), value);

    partSize[i] = size;
    // What has been taken is dropped once it is half of what waits, or when
    // the queue is full: the queue stays within 1.5 times what waits, and
    // each entry is moved at most twice on average.
    if (2 * oldest >= newest - oldest || newest + length > waiting.size()) {
      std::copy(waiting.begin() + static_cast<std::ptrdiff_t>(oldest),
                waiting.begin() + static_cast<std::ptrdiff_t>(newest), waiting.begin());
      newest -= oldest;
      oldest = 0;
    }
    // Grown by a quarter at a time: a wide tree keeps much of itself waiting.
    if (newest + length > waiting.size()) waiting.resize(newest + length + (newest + length) / 4);
    merges.finish(std::span<const StateTotals>(rows.data(), length), value, waiting.data() + newest);
    newest += length;
  }
  return 0;  // not reached: position 0 returns
}

// How far the rows of a part reach.
enum class RowBound {
  part_size,  // min(K, size - 1): a part of s vertices has no total beyond s-1 completed paths below its top
  K_only,     // K, whatever the size
};

// The merges as the method states them: an entry that no choice reaches is
// NEG_INF, a transition is taken only when none of its operands is NEG_INF,
// and an entry improves only to a total above its current value, so that a
// total at or below NEG_INF is never kept. Every pair (j, q) with j + q <= K
// within the rows is visited.
class SentinelTestedMerges {
 public:
  explicit SentinelTestedMerges(RowBound bound) : bound_(bound) {}

  std::int64_t unreachable() const { return NEG_INF; }
  std::size_t row_length(int partSize) const;
  void finish(std::span<const StateTotals> rows, std::int64_t value, ClosedOpen* child) const;
  void merge(StateTotals* rows, std::size_t mergedLength, std::size_t mergedChildren, const ClosedOpen* child,
             std::size_t childLength, std::int64_t value) const;
  std::int64_t answer(std::span<const StateTotals> rows, std::int64_t value) const;

 private:
  RowBound bound_;
};

}  // namespace tree_paths
