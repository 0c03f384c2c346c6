// Best total of exactly K vertex-disjoint paths in a vertex-valued tree, by a
// tree dynamic programming whose merges are bounded by subtree sizes: O(nK).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/answer_forms.h"
#include "tree_paths/tree_dp.h"
#include "tree_paths/tree_instance.h"

namespace tree_paths {
namespace {

// Up to this n every total of some vertices lies strictly between -10^18 and
// 10^18, since n * 2^31 < 10^18: no total is ever at or below NEG_INF, and a
// total that the sentinel-tested merges keep is exactly the best one.
constexpr int kExactTotalsUpTo = 465661287;

// A build that asks for the plain paths takes the sentinel-tested merges at
// every n, so that the path the largest trees take is tested on small ones.
#if defined(SOLVERS_PLAIN_PATHS)
constexpr bool kUntestedMergesAllowed = false;
#else
constexpr bool kUntestedMergesAllowed = true;
#endif

// The merges without sentinel tests, over rows of min(K, size - 1) + 1
// entries: a part of s vertices has every total from 0 to s-1 completed paths
// in its free state, and every child hands up every total from 0 to its size
// minus one, so only a few entries of the open and joined states are ever
// unreachable. Those hold kUnreachable once or twice plus the values of some
// distinct vertices (less than 10^18 together): between -7 * 10^18 and
// -2 * 10^18, below every real total, and no sum leaves 64 bits.
// Precondition: n <= kExactTotalsUpTo.
class UntestedMerges {
 public:
  static constexpr std::int64_t kUnreachable = -3000000000000000000;

  UntestedMerges() : offers_(row_length(n) + 1) {}

  std::int64_t unreachable() const { return kUnreachable; }

  std::size_t row_length(int partSize) const {
    return std::min(static_cast<std::size_t>(K) + 1, static_cast<std::size_t>(partSize));
  }

  void finish(std::span<const StateTotals> rows, std::int64_t value, ClosedOpen* child) const {
    for (std::size_t q = 0; q < rows.size(); ++q) {
      // The vertex may start a path of its own, open upward.
      child[q] = {std::max(rows[q].free, rows[q].joined), std::max(rows[q].open, rows[q].free + value)};
    }
  }

  void merge(StateTotals* rows, std::size_t mergedLength, std::size_t mergedChildren, const ClosedOpen* child,
             std::size_t childLength, std::int64_t value) {
    // Entry q of the child, and its open path completed on its own or joined
    // to v's from entry q - 1, as they land on j + q.
    offers_[0] = {child[0].closed, child[0].open, kUnreachable};
    for (std::size_t q = 1; q < childLength; ++q) {
      offers_[q] = {std::max(child[q].closed, child[q - 1].open), child[q].open, child[q - 1].open};
    }
    offers_[childLength] = {child[childLength - 1].open, kUnreachable, child[childLength - 1].open};

    if (mergedChildren == 0) {
      // v alone has only free entry 0 (total 0): the child's entries carry over.
      const std::size_t last = std::min(childLength, static_cast<std::size_t>(K));
      for (std::size_t q = 0; q <= last; ++q) rows[q] = {offers_[q].closedOrCompleted, value + offers_[q].open, kUnreachable};
    } else if (mergedChildren == 1) {
      // No joined entry is reachable before a second child.
      merge_pairs<false>(rows, mergedLength, childLength, value);
    } else {
      merge_pairs<true>(rows, mergedLength, childLength, value);
    }
  }

  std::int64_t answer(std::span<const StateTotals> rows, std::int64_t value) const {
    const auto k = static_cast<std::size_t>(K);
    // An open path at vertex 0 is the K-th path.
    const std::int64_t open = std::max(rows[k - 1].open, rows[k - 1].free + value);
    if (k == rows.size()) return open;
    return std::max({rows[k].free, rows[k].joined, open});
  }

 private:
  // What the child offers pair (j, q); all real except where marked (top is
  // the child's row length).
  struct Offer {
    std::int64_t closedOrCompleted;  // closed[q], or open[q-1] completed (q = 0: closed only; q = top: open only)
    std::int64_t open;               // open[q] (unreachable at q = top)
    std::int64_t openBelow;          // open[q-1] (unreachable at q = 0)
  };

  // Every pair (j, q) with j + q <= K.
  template <bool kJoinedReachable>
  void merge_pairs(StateTotals* rows, std::size_t mergedLength, std::size_t childLength, std::int64_t value) const {
    const auto k = static_cast<std::size_t>(K);
    const Offer* offer = offers_.data();
    // Downward over j, so that every target j + q > j already holds new
    // totals and entry j is read before pair (j, 0) replaces it.
    for (std::size_t j = mergedLength; j-- > 0;) {
      const StateTotals old = rows[j];
      const std::int64_t extended = old.free + value;
      const std::int64_t joinedFromOpen = old.open + offer[0].openBelow;
      rows[j] = {old.free + offer[0].closedOrCompleted,
                 std::max(extended + offer[0].open, old.open + offer[0].closedOrCompleted),
                 kJoinedReachable ? std::max(old.joined + offer[0].closedOrCompleted, joinedFromOpen) : joinedFromOpen};
      const std::size_t last = std::min(childLength, k - j);
      StateTotals* target = rows + j;
      for (std::size_t q = 1; q <= last; ++q) {
        const Offer& c = offer[q];
        StateTotals& t = target[q];
        t.free = std::max(t.free, old.free + c.closedOrCompleted);
        t.open = std::max({t.open, extended + c.open, old.open + c.closedOrCompleted});
        if constexpr (kJoinedReachable) {
          t.joined = std::max({t.joined, old.joined + c.closedOrCompleted, old.open + c.openBelow});
        } else {
          t.joined = std::max(t.joined, old.open + c.openBelow);
        }
      }
    }
  }

  std::vector<Offer> offers_;
};

std::int64_t full_answer() {
  if (const std::optional<std::int64_t> fixed = answer_without_rows()) return *fixed;
  if (kUntestedMergesAllowed && n <= kExactTotalsUpTo) {
    UntestedMerges merges;
    return solve_children_first(merges);
  }
  SentinelTestedMerges merges(RowBound::part_size);
  return solve_children_first(merges);
}

}  // namespace
}  // namespace tree_paths

int main() {
  tree_paths::read_tree_instance(tree_paths::NegativeCount::rejected);
  platform::write_endl_form(tree_paths::full_answer());
  return 0;
}
