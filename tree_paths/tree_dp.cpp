#include "tree_paths/tree_dp.h"

#include <algorithm>
#include <cstddef>

namespace tree_paths {

std::optional<std::int64_t> answer_without_rows() {
  if (K < 0 || K > n) return NEG_INF;
  if (K == 0) return 0;
  return std::nullopt;
}

namespace {

// The candidate a + b (+ c), or NEG_INF when a or b is NEG_INF; a total at or
// below NEG_INF improves no entry, so it counts as NEG_INF too.
std::int64_t sum(std::int64_t a, std::int64_t b, std::int64_t c = 0) {
  if (a == NEG_INF || b == NEG_INF) return NEG_INF;
  return std::max(NEG_INF, a + b + c);
}

void improve(std::int64_t& entry, std::int64_t candidate) { entry = std::max(entry, candidate); }

}  // namespace

std::size_t SentinelTestedMerges::row_length(int partSize) const {
  const std::size_t rowsToK = static_cast<std::size_t>(K) + 1;
  return bound_ == RowBound::K_only ? rowsToK : std::min(rowsToK, static_cast<std::size_t>(partSize));
}

void SentinelTestedMerges::finish(std::span<const StateTotals> rows, std::int64_t value, ClosedOpen* child) const {
  for (std::size_t t = 0; t < rows.size(); ++t) {
    // The vertex may start a path of its own, open upward.
    child[t] = {std::max(rows[t].free, rows[t].joined), std::max(rows[t].open, sum(rows[t].free, value))};
  }
}

void SentinelTestedMerges::merge(StateTotals* rows, std::size_t mergedLength, std::size_t /*mergedChildren*/,
                                 const ClosedOpen* child, std::size_t childLength, std::int64_t value) const {
  const auto k = static_cast<std::size_t>(K);
  // Downward over j, so that every target t >= j holds new totals by the time
  // it is improved, and entry j is read before pair (j, 0) replaces it.
  for (std::size_t j = mergedLength; j-- > 0;) {
    const StateTotals old = rows[j];
    const ClosedOpen& first = child[0];
    // Pair (j, 0): the only one that reaches entry j from row j.
    rows[j] = {sum(old.free, first.closed),
               std::max(sum(old.free, first.open, value), sum(old.open, first.closed)),
               sum(old.joined, first.closed)};
    // Pairs (j, q) up to j + q = K.
    const std::size_t pairs = std::min(childLength, k - j + 1);
    for (std::size_t q = 1; q < pairs; ++q) {
      StateTotals& target = rows[j + q];
      improve(target.free, sum(old.free, child[q].closed));
      improve(target.open, sum(old.free, child[q].open, value));
      improve(target.open, sum(old.open, child[q].closed));
      improve(target.joined, sum(old.joined, child[q].closed));
    }
    // The child's open path completed on its own, or joined to v's: j + q < K.
    const std::size_t completing = std::min(childLength, k - j);
    for (std::size_t q = 0; q < completing; ++q) {
      StateTotals& target = rows[j + q + 1];
      improve(target.free, sum(old.free, child[q].open));
      improve(target.open, sum(old.open, child[q].open));
      improve(target.joined, sum(old.open, child[q].open));
      improve(target.joined, sum(old.joined, child[q].open));
    }
  }
}

std::int64_t SentinelTestedMerges::answer(std::span<const StateTotals> rows, std::int64_t value) const {
  const auto k = static_cast<std::size_t>(K);
  // An open path at vertex 0 is the K-th path.
  const StateTotals& below = rows[k - 1];
  const std::int64_t open = std::max(below.open, sum(below.free, value));
  if (k == rows.size()) return open;
  return std::max({rows[k].free, rows[k].joined, open});
}

}  // namespace tree_paths
