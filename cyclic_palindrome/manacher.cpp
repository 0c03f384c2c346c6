#include "cyclic_palindrome/manacher.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "cyclic_palindrome/doubled_string.h"

namespace cycpal {
namespace {

constexpr int kWord = 8;

// Where t[left - j] and t[right + j] first differ for j = 0 .. 7, or 8 when
// they never do. Precondition: left >= 7, right + 8 <= |t|.
int word_match(const char* t, int left, int right) {
  if constexpr (std::endian::native == std::endian::little) {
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

// The final count at a centre whose steps compare t[i - k] with
// t[i + k + kEven] for k = 0, 1, ... while both lie inside t. It is the same
// whatever true lower bound the steps start from: the window's, or 8 once
// the first eight steps are seen to succeed. Most palindromes end within
// eight steps, and that first look does not wait for the window, which the
// previous centre may just have moved.
template <int kEven>
int final_count(const char* t, int m, int i, int left, int right, std::span<const int> count) {
  const int first_limit = std::min(i + 1, m - i - kEven);
  int k = 0;
  if (first_limit >= kWord) {
    k = word_match(t, i, i + kEven);
    if (k < kWord) return k;
  }
  // Inside the window the mirror image of i carries over, as far as the
  // window reaches.
  if (i < right) k = std::max(k, std::min(right - i, count[static_cast<std::size_t>(left + right - i - kEven)]));
  return k + matching_run(t, i - k, i + k + kEven, std::min(i - k + 1, m - i - k - kEven));
}

}  // namespace

int odd_pass(const std::string& t, int n, int ans, std::span<int> count) {
  const int m = length_of(t);
  int left = 0;
  int right = 0;
  for (int i = 1; i < m; ++i) {
    const int k = final_count<0>(t.data(), m, i, left, right, count);
    count[static_cast<std::size_t>(i)] = k;
    ans = std::max(ans, fit_to_length(2 * k - 1, n));
    if (i + k > right) {
      left = i - k;
      right = i + k;
    }
  }
  return ans;
}

int even_pass(const std::string& t, int n, int ans, std::span<int> count) {
  const int m = length_of(t);
  int left = 0;
  int right = 0;
  for (int i = 1; i < m - 1; ++i) {
    const int k = final_count<1>(t.data(), m, i, left, right, count);
    count[static_cast<std::size_t>(i)] = k;
    ans = std::max(ans, fit_to_length(2 * k, n));
    if (i + k > right) {
      left = i - k + 1;
      right = i + k;
    }
  }
  return ans;
}

int manacher_answer(Passes passes) {
  const DoubledToken token = read_doubled_token();
  std::vector<int> count(token.t.size(), 0);
  int ans = 1;
  if (passes != Passes::even) ans = odd_pass(token.t, token.n, ans, count);
  if (passes != Passes::odd) ans = even_pass(token.t, token.n, ans, count);
  return ans;
}

}  // namespace cycpal
