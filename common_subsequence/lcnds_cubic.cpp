// Longest common non-decreasing subsequence of any two sequences shorter than
// 5000, by a table over prefix pairs with a scan of all shorter prefixes of a.
//
// Layout: the table is kept one column at a time, updated in place. Entry
// [i][j] reads only column j-1 in rows 0..i, so a column is rewritten from
// the bottom row up; a row whose value differs from b_j only copies its left
// neighbour and is not touched. Rows never decrease left to right, so the
// greatest entry of the table is the greatest entry of the last column.
// Values are replaced by their ranks among the values of a, which keep every
// comparison; ranks and entries are below 5000 and fit 16 bits.
#include <algorithm>
#include <cstdint>
#include <vector>

// A build that asks for the plain paths runs the plain loops on every target.
#if defined(__SSE2__) && !defined(SOLVERS_PLAIN_PATHS)
#define SOLVERS_SSE2_LOOPS 1
#include <emmintrin.h>
#endif

#include "common_subsequence/sequence_input.h"
#include "platform/answer_forms.h"
#include "platform/stream_setup.h"

namespace {

constexpr int kTableSize = 5000;

std::vector<int> a;
std::vector<int> b;

using Entry = std::int16_t;
using Rank = std::int16_t;

// Slots before row 0 in the column and rank arrays, holding entry 0 and a
// rank below every rank, so that a scan may read whole blocks below row 0.
constexpr int kBlock = 32;
constexpr std::size_t kFront = kBlock;

// The rows k of a in 0 <= k < i whose rank is at most r, the greatest of
// their entries (row 0, entry 0, always counts). Requires every entry of
// rows below i to be at most `bound`: the scan runs from row i-1 down and
// stops once it meets `bound`. `entry` and `rank` point at row 0, with
// kFront slots of entry 0 before it.
[[maybe_unused]] Entry greatest_entry_plain(const Entry* entry, const Rank* rank, int i, Rank r, Entry bound) {
  Entry greatest = 0;
  for (int k = i - 1; k >= 0 && greatest < bound; --k) {
    if (rank[k] <= r) greatest = std::max(greatest, entry[k]);
  }
  return greatest;
}

#if defined(SOLVERS_SSE2_LOOPS)
// As greatest_entry_plain, a block of 32 rows (four times eight entries) per
// step; a block reaching below row 0 reads the front slots, which change no
// maximum. Whether `bound` is met is tested once per block.
Entry greatest_entry_sse2(const Entry* entry, const Rank* rank, int i, Rank r, Entry bound) {
  const __m128i ranks_allowed = _mm_set1_epi16(r);
  const __m128i bounds = _mm_set1_epi16(bound);
  __m128i greatest = _mm_setzero_si128();
  const auto masked = [&](int from) {
    const __m128i entries = _mm_loadu_si128(reinterpret_cast<const __m128i*>(entry + from));
    const __m128i row_ranks = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rank + from));
    return _mm_andnot_si128(_mm_cmpgt_epi16(row_ranks, ranks_allowed), entries);
  };
  for (int top = i; top > 0; top -= kBlock) {
    const __m128i low = _mm_max_epi16(masked(top - 8), masked(top - 16));
    const __m128i high = _mm_max_epi16(masked(top - 24), masked(top - 32));
    greatest = _mm_max_epi16(greatest, _mm_max_epi16(low, high));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(greatest, bounds)) != 0) return bound;
  }
  greatest = _mm_max_epi16(greatest, _mm_srli_si128(greatest, 8));
  greatest = _mm_max_epi16(greatest, _mm_srli_si128(greatest, 4));
  greatest = _mm_max_epi16(greatest, _mm_srli_si128(greatest, 2));
  return static_cast<Entry>(_mm_cvtsi128_si32(greatest));
}
#endif

Entry greatest_entry(const Entry* entry, const Rank* rank, int i, Rank r, Entry bound) {
#if defined(SOLVERS_SSE2_LOOPS)
  return greatest_entry_sse2(entry, rank, i, r, bound);
#else
  return greatest_entry_plain(entry, rank, i, r, bound);
#endif
}

// Requires a.size() < 5000 and b.size() < 5000.
std::int32_t longest_common_nondecreasing() {
  const int n = static_cast<int>(a.size());
  std::vector<int> values_of_a = a;
  std::sort(values_of_a.begin(), values_of_a.end());
  values_of_a.erase(std::unique(values_of_a.begin(), values_of_a.end()), values_of_a.end());
  const auto rank_of = [&](int value) {
    return static_cast<Rank>(std::lower_bound(values_of_a.begin(), values_of_a.end(), value) - values_of_a.begin());
  };

  // Row k of the table at index kFront + k; row 0 stands for the empty
  // prefix of a and takes every rank.
  std::vector<Rank> rank_storage(kFront + static_cast<std::size_t>(n) + 1, -1);
  std::vector<Entry> column_storage(rank_storage.size(), 0);
  Rank* const rank = rank_storage.data() + kFront;
  Entry* const column = column_storage.data() + kFront;
  for (int k = 1; k <= n; ++k) rank[k] = rank_of(a[static_cast<std::size_t>(k - 1)]);

  // The rows of each rank, bottom row first: rows_of_rank[first[r] ..
  // first[r + 1]).
  std::vector<int> first(values_of_a.size() + 1, 0);
  for (int k = 1; k <= n; ++k) ++first[static_cast<std::size_t>(rank[k]) + 1];
  for (std::size_t r = 1; r < first.size(); ++r) first[r] += first[r - 1];
  std::vector<int> rows_of_rank(static_cast<std::size_t>(n));
  std::vector<int> next = first;
  for (int k = n; k >= 1; --k) rows_of_rank[static_cast<std::size_t>(next[static_cast<std::size_t>(rank[k])]++)] = k;

  Entry best = 0;
  for (std::size_t j = 1; j <= b.size(); ++j) {
    const int b_j = b[j - 1];
    const Rank r = rank_of(b_j);
    if (static_cast<std::size_t>(r) == values_of_a.size() || values_of_a[static_cast<std::size_t>(r)] != b_j) continue;
    // Column j-1 holds no entry above j-1, nor above the greatest so far.
    const Entry column_bound = std::min(static_cast<Entry>(j - 1), best);
    const auto rows = static_cast<std::size_t>(r);
    for (int at = first[rows]; at < first[rows + 1]; ++at) {
      const int i = rows_of_rank[static_cast<std::size_t>(at)];
      // Rows below i hold entries of at most i-1; when [i][j-1] already
      // exceeds the bound, no scan can raise it.
      const Entry bound = std::min(static_cast<Entry>(i - 1), column_bound);
      if (column[i] > bound) continue;
      const auto extended = static_cast<Entry>(greatest_entry(column, rank, i, r, bound) + 1);
      if (extended > column[i]) {
        column[i] = extended;
        best = std::max(best, extended);
      }
    }
  }
  return best;
}

}  // namespace

int main() {
  platform::use_unsynchronised_streams();
  common_subsequence::read_sequence_into(a, kTableSize - 1);
  common_subsequence::read_sequence_into(b, kTableSize - 1);
  platform::write_bare_form(longest_common_nondecreasing());
  return 0;
}
