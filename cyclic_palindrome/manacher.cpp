#include "cyclic_palindrome/manacher.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#include "cyclic_palindrome/doubled_string.h"

namespace cycpal {
namespace {

constexpr int kWord = 8;

// The word compare below assumes little-endian loads; elsewhere, and in the
// plain build that the tests run it in, the byte loop stands in for it.
#if defined(SOLVERS_PLAIN_PATHS)
constexpr bool kWordCompare = false;
#else
constexpr bool kWordCompare = std::endian::native == std::endian::little;
#endif

// Where t[left - j] and t[right + j] first differ for j = 0 .. 7, or 8 when
// they never do. Precondition: left >= 7, right + 8 <= |t|.
int word_match(const char* t, int left, int right) {
  if constexpr (kWordCompare) {
    // Byte j of `ahead` is t[right + j]; after the swap, byte j of `behind`
    // is t[left - j].
    std::uint64_t ahead = 0;
    std::uint64_t behind = 0;
    std::memcpy(&ahead, t + right, kWord);
    std::memcpy(&behind, t + left - (kWord - 1), kWord);
    const std::uint64_t differ = ahead ^ __builtin_bswap64(behind);
    return differ == 0 ? kWord : std::countr_zero(differ) / 8;
  } else {
    int j = 0;
    while (j < kWord && t[left - j] == t[right + j]) ++j;
    return j;
  }
}

// The number of j in 0, 1, ... below `limit` such that t[left - j] equals
// t[right + j] for every j up to it: how far a palindrome grows outward from
// the pair left, right. Precondition: left - limit + 1 >= 0, right + limit <= |t|.
int matching_run(const char* t, int left, int right, int limit) {
  int run = 0;
  while (limit - run >= kWord) {
    const int matched = word_match(t, left - run, right + run);
    run += matched;
    if (matched < kWord) return run;
  }
  while (run < limit && t[left - run] == t[right + run]) ++run;
  return run;
}

// One pass over the centres i = 1 .. m - 1 - kEven, whose steps compare
// t[i - k] with t[i + k + kEven]; stores every final count and returns the
// largest. Precondition: m >= 2 + kEven, `counts` has m entries.
//
// A centre inside the window takes its mirror's count when that stops short
// of the window's edge or passes it (the window is a maximal palindrome, so
// the count is then the mirror's or the room left), and expands only when it
// reaches the edge exactly; such centres come in runs, served by a loop of
// their own. Elsewhere a first look at the eight nearest
// pairs settles most centres; a run of such looks waits on nothing, since
// the window moves only at centres that expand. A window that is not the
// furthest-reaching one is still a maximal palindrome, and a centre past it
// expands from eight, beyond every reach the looks found, so the pass stays
// linear.
template <int kEven>
int largest_count(const char* t, int m, int* counts) {
  // Entry 0 is read as a mirror but its centre is never visited: it gets the
  // count that the mirror rule needs.
  counts[0] = kEven == 0 ? 1 : static_cast<int>(t[0] == t[1]);
  int largest = 0;
  // The window's centre; the mirror of i is centre - (i - centre), which
  // unlike 2 * centre - i cannot overflow.
  int centre = 0;
  int right = 0;
  const int end = m - kEven;
  const int look_from = kWord - 1;
  const int look_to = m - kWord - kEven;
  int i = 1;
  while (i < end) {
    int k = 0;
    if (i < right) {
      for (;;) {
        const int mirrored = counts[centre - (i - centre)];
        const int room = right - i;
        if (mirrored == room) break;
        k = std::min(mirrored, room);
        counts[i] = k;
        largest = std::max(largest, k);
        if (++i == right) break;
      }
      if (i == right) continue;
      k = right - i;
    } else if (i >= look_from && i <= look_to) {
      for (;;) {
        k = word_match(t, i, i + kEven);
        if (k == kWord) break;
        counts[i] = k;
        largest = std::max(largest, k);
        if (++i > look_to) break;
      }
      if (k < kWord) continue;
    }
    k += matching_run(t, i - k, i + k + kEven, std::min(i - k + 1, m - i - k - kEven));
    counts[i] = k;
    largest = std::max(largest, k);
    if (i + k > right) {
      centre = i;
      right = i + k;
    }
    ++i;
  }
  return largest;
}

}  // namespace

// Within one parity the fitted length grows with k, so the largest count
// decides what a pass adds to ans.
int odd_pass(const std::string& t, int n, int ans, std::span<int> count) {
  const int m = length_of(t);
  if (m < 2) return ans;
  return std::max(ans, fit_to_length(2 * largest_count<0>(t.data(), m, count.data()) - 1, n));
}

int even_pass(const std::string& t, int n, int ans, std::span<int> count) {
  const int m = length_of(t);
  if (m < 3) return ans;
  return std::max(ans, fit_to_length(2 * largest_count<1>(t.data(), m, count.data()), n));
}

int manacher_answer(Passes passes) {
  const DoubledToken token = read_doubled_token();
  // A pass reads only entries it has written, so the array starts unfilled.
  const auto count = std::make_unique_for_overwrite<int[]>(token.t.size());
  const std::span<int> counts(count.get(), token.t.size());
  int ans = 1;
  if (passes != Passes::even) ans = odd_pass(token.t, token.n, ans, counts);
  if (passes != Passes::odd) ans = even_pass(token.t, token.n, ans, counts);
  return ans;
}

}  // namespace cycpal
