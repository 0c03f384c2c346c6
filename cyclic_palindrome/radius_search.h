#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "cyclic_palindrome/doubled_string.h"
#include "platform/invalid_instance.h"

// The whole run of the two prefix-hashing solvers, whose only difference is
// the hash arithmetic: at every position of t, binary searches of the odd
// radius and the even half-length, each probe comparing the hash of a
// substring of t with the hash of it read backwards.
namespace cycpal {

// Fills `powers` (the process-wide table, indices 0 .. 2000004), then reads
// the token and returns the answer. Tokens longer than half the last index
// of `powers` are refused, since the searches read powers[2n].
template <class Arithmetic>
int prefix_hash_answer(std::span<typename Arithmetic::Entry> powers) {
  using Entry = typename Arithmetic::Entry;
  powers[0] = 1;
  for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = Arithmetic::next_power(powers[k - 1]);

  const std::string s = read_token();
  if (s.size() > (powers.size() - 1) / 2) platform::reject_instance("token longer than the hash tables allow");
  const int n = length_of(s);
  std::string t = doubled_string(s);
  const std::vector<Entry> hash_fwd = Arithmetic::prefix_hashes(t);
  std::reverse(t.begin(), t.end());
  const std::vector<Entry> hash_rev = Arithmetic::prefix_hashes(t);
  const int m = 2 * n;

  const std::span<const Entry> fixed_powers(powers);
  const auto equal_backwards = [&](int fwd_l, int fwd_r, int rev_l, int rev_r) {
    return Arithmetic::substring_hash(hash_fwd, fixed_powers, fwd_l, fwd_r) ==
           Arithmetic::substring_hash(hash_rev, fixed_powers, rev_l, rev_r);
  };
  // While its searches fail, position i + kLookahead probes the same
  // midpoints as i. Warming its prefix entries now overlaps the memory waits
  // that otherwise dominate the run; it is only a hint and reads nothing.
  constexpr int kLookahead = 16;
  const auto warm = [&](int fwd_l, int fwd_r, int rev_l, int rev_r) {
    __builtin_prefetch(hash_fwd.data() + fwd_l);
    __builtin_prefetch(hash_fwd.data() + fwd_r);
    __builtin_prefetch(hash_rev.data() + rev_l);
    __builtin_prefetch(hash_rev.data() + rev_r);
  };
  int answer = 0;
  for (int i = 0; i < m; ++i) {
    const int ahead = i + kLookahead;
    int lo = 0;
    int hi = m;
    while (hi - lo > 1) {
      const int mid = (lo + hi) / 2;
      if (ahead - mid >= 0 && ahead + mid < m) warm(ahead - mid, ahead + mid + 1, m - 1 - ahead - mid, m - ahead + mid);
      const bool passes = i - mid >= 0 && i + mid < m &&
                          equal_backwards(i - mid, i + mid + 1, m - 1 - i - mid, m - i + mid);
      if (passes) {
        lo = mid;
      } else {
        hi = mid;
      }
    }
    const int odd_length = fit_to_length(2 * lo + 1, n);

    lo = 0;
    hi = m;
    while (hi - lo > 1) {
      const int mid = (lo + hi) / 2;
      if (ahead - mid >= -1 && ahead + mid < m) {
        warm(ahead - mid + 1, ahead + mid + 1, m - 1 - ahead - mid, m - 1 - ahead + mid);
      }
      const bool passes = i - mid >= -1 && i + mid < m &&
                          equal_backwards(i - mid + 1, i + mid + 1, m - 1 - i - mid, m - 1 - i + mid);
      if (passes) {
        lo = mid;
      } else {
        hi = mid;
      }
    }
    const int even_length = fit_to_length(2 * lo, n);

    answer = std::max(answer, std::max(odd_length, even_length));
  }
  return answer;
}

}  // namespace cycpal
