#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "cyclic_palindrome/doubled_string.h"
#include "cyclic_palindrome/polynomial_hash.h"
#include "platform/answer_forms.h"
#include "platform/invalid_instance.h"
#include "platform/stream_setup.h"

using cycpal::Hash64;

constexpr std::size_t TABLE_SIZE = 2000004;

// Filled only up to entry m; the rest stays 0.
static std::array<Hash64::Entry, TABLE_SIZE> powers;
static std::array<Hash64::Entry, TABLE_SIZE> hash_fwd;
static std::array<Hash64::Entry, TABLE_SIZE> hash_rev;
static std::string token;  // the token, then the doubled string t
static std::string u;      // t reversed

// Hashes modulo 2^64 with every search capped below R, so no length above
// n + 1 is found, and a length above n is dropped rather than fitted.
int main() {
  platform::use_unsynchronised_streams();
  token = cycpal::read_token();
  // The filling pass writes entries 1 .. 2n.
  if (token.size() > (TABLE_SIZE - 1) / 2) platform::reject_instance("token longer than the hash tables allow");
  const int n = cycpal::length_of(token);
  token = cycpal::doubled_string(token);
  const int m = 2 * n;
  u = token;
  std::reverse(u.begin(), u.end());
  powers[0] = 1;

  int answer = 0;
  if (m > 0) {
    for (std::size_t k = 1; k <= static_cast<std::size_t>(m); ++k) {
      powers[k] = Hash64::next_power(powers[k - 1]);
      hash_fwd[k] = Hash64::prefix_step(hash_fwd[k - 1], token[k - 1]);
      hash_rev[k] = Hash64::prefix_step(hash_rev[k - 1], u[k - 1]);
    }
    const int R = (n + 1) / 2 + 1;
    const auto halves_match = [](int fwd_l, int rev_l, int half) {
      return Hash64::substring_hash(hash_fwd, powers, fwd_l, fwd_l + half) ==
             Hash64::substring_hash(hash_rev, powers, rev_l, rev_l + half);
    };
    for (int i = 0; i < m; ++i) {
      const int j = m - i;

      int lo = 0;
      int hi = std::min(std::min(i + 1, j - 1) + 1, R);
      while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        (halves_match(i + 1, j - 1, mid) ? lo : hi) = mid;
      }
      if (const int L = 2 * lo; L <= n) answer = std::max(answer, L);

      lo = 0;
      hi = std::min(std::min(j, i + 1) + 1, R);
      while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        (halves_match(i, j - 1, mid) ? lo : hi) = mid;
      }
      if (const int L = 2 * lo - 1; L <= n) answer = std::max(answer, L);
    }
  }
  platform::write_endl_form(answer);
  return 0;
}
