/*
 * Computes reference answers for the longest palindrome found in any rotation of a string, by
 * methods slow and plain enough to check solvers against. expected_output maps a program name and
 * a token to the exact text to print, picking either the search over all rotations or one of the
 * searches over s + s. The centre expansion and the two hash methods also work on s + s, because
 * each rotation of s is a window of length n in it. The hash methods share HashedDoubled for their
 * prefix hashes and binary_search for the palindrome's reach around each centre. No function here
 * keeps state between calls.
 */
#include "reference.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace cycpal_test {

bool is_palindrome(std::string_view w) { return std::equal(w.begin(), w.end(), w.rbegin()); }

RotationPalindromes rotation_palindromes(const std::string& s) {
  RotationPalindromes best;
  const std::size_t n = s.size();
  for (std::size_t p = 0; p < n; ++p) {
    const std::string rotation = s.substr(p) + s.substr(0, p);
    // Trying every start and length and then comparing characters costs about n^4 steps over all
    // rotations, so this suits short tokens only.
    for (std::size_t a = 0; a < n; ++a) {
      for (std::size_t len = 1; a + len <= n; ++len) {
        if (!is_palindrome(std::string_view(rotation).substr(a, len))) continue;
        const int l = static_cast<int>(len);
        best.longest = std::max(best.longest, l);
        // Binds to the field of the matching parity, so the next line updates best itself.
        int& of_parity = l % 2 == 0 ? best.longest_even : best.longest_odd;
        of_parity = std::max(of_parity, l);
      }
    }
  }
  return best;
}

int longest_palindrome_of_doubled(const std::string& s) {
  const std::string t = s + s;
  int best = 0;
  for (std::size_t a = 0; a < t.size(); ++a)
    for (std::size_t len = 1; a + len <= t.size(); ++len)
      if (is_palindrome(std::string_view(t).substr(a, len))) best = std::max(best, static_cast<int>(len));
  return best;
}

int longest_below_n_centred_in_second_copy(const std::string& s) {
  const std::string t = s + s;
  const std::size_t n = s.size();
  const std::size_t m = t.size();
  int best = 0;
  for (std::size_t a = 0; a < m; ++a) {
    for (std::size_t len = 1; len < n && a + len <= m; ++len) {
      // Twice the centre: 2i for the position i, 2p + 1 for the gap after p.
      const std::size_t doubled_centre = 2 * a + len - 1;
      const bool odd_centre_ok = len % 2 == 1 && doubled_centre >= 2 * n;
      const bool even_centre_ok = len % 2 == 0 && doubled_centre >= 2 * n + 1 && doubled_centre <= 2 * (m - 2) + 1;
      if ((odd_centre_ok || even_centre_ok) && is_palindrome(std::string_view(t).substr(a, len)))
        best = std::max(best, static_cast<int>(len));
    }
  }
  return best;
}

// Taking off 2 drops one character from each end, so a palindrome stays one about the same centre.
// L = 7 with n = 4 goes 7, 5, 3. An odd L with n = 0 ends at -1, which callers absorb by taking a
// maximum with 0.
int shrink_to(int L, int n) {
  while (L > n) L -= 2;
  return L;
}

// Shrinking is sound because a window of s + s no longer than n always lies inside some rotation:
// one starting at a < n is a prefix of rotation a, and a later one lies within s itself.
RotationPalindromes centre_palindromes(const std::string& s) {
  const std::string t = s + s;
  const int n = static_cast<int>(s.size());
  const int m = 2 * n;
  RotationPalindromes best;
  const auto take = [&](int length, int& of_parity) {
    const int fitted = shrink_to(length, n);
    of_parity = std::max(of_parity, fitted);
    best.longest = std::max(best.longest, fitted);
  };
  // Each c serves twice, as the middle character of odd palindromes and as the left neighbour of
  // the gap for even ones. After c = m - 1 there is no right neighbour, so h stays 0 and the even
  // length 0 changes nothing.
  for (int c = 0; c < m; ++c) {
    int r = 0;
    while (c - r - 1 >= 0 && c + r + 1 < m && t[static_cast<std::size_t>(c - r - 1)] == t[static_cast<std::size_t>(c + r + 1)]) ++r;
    take(2 * r + 1, best.longest_odd);
    int h = 0;
    while (c - h >= 0 && c + h + 1 < m && t[static_cast<std::size_t>(c - h)] == t[static_cast<std::size_t>(c + h + 1)]) ++h;
    take(2 * h, best.longest_even);
  }
  return best;
}

namespace {

constexpr std::uint64_t kBase = 239;
constexpr std::int64_t kModulus = 1000000007;

// Going through signed char makes bytes from 0x80 up negative on every platform, whatever the sign
// of plain char.
std::int64_t value_of(char c) { return static_cast<signed char>(c); }

// Hashes modulo 2^64 or modulo kModulus with remainders that keep the sign
// of the dividend, as the two solvers store them.
struct PlainHashes {
  bool modular;
  std::vector<std::uint64_t> powers;

  // powers[k] holds the base to the power k, so length must be at least the longest substring that
  // will be hashed.
  PlainHashes(bool is_modular, std::size_t length) : modular(is_modular), powers{1} {
    for (std::size_t k = 1; k <= length; ++k) {
      const std::uint64_t last = powers.back();
      powers.push_back(modular ? static_cast<std::uint64_t>(static_cast<std::int64_t>(last) * 239 % kModulus)
                               : last * kBase);
    }
  }

  std::vector<std::uint64_t> prefixes(const std::string& w) const {
    std::vector<std::uint64_t> h(w.size() + 1, 0);
    for (std::size_t k = 0; k < w.size(); ++k) {
      if (modular) {
        // The narrowing cast recovers the signed remainder from its unsigned storage. Bytes c3 a9
        // give -61, then -61 * 239 - 87 = -14666, and both are kept as negative values.
        const std::int64_t step = static_cast<std::int32_t>(h[k]) * std::int64_t{239} + value_of(w[k]);
        h[k + 1] = static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(step % kModulus)));
      } else {
        h[k + 1] = h[k] * kBase + static_cast<std::uint64_t>(value_of(w[k]));
      }
    }
    return h;
  }

  // Hash of the half-open range [l, r): the prefix up to l is scaled by the power for r - l and
  // subtracted, which leaves only the characters of the range.
  std::uint64_t substring(const std::vector<std::uint64_t>& h, int l, int r) const {
    const auto at = [](int k) { return static_cast<std::size_t>(k); };
    if (!modular) return h[at(r)] - h[at(l)] * powers[at(r - l)];
    const std::int64_t x = static_cast<std::int64_t>(h[at(r)]) -
                           static_cast<std::int64_t>(h[at(l)]) * static_cast<std::int64_t>(powers[at(r - l)]);
    const std::int64_t y = x % kModulus;
    // Stored remainders may have either sign, so the result is moved into 0 .. kModulus - 1.
    // Without this, equal substrings could compare unequal, as -61 and 999999946 stand for the
    // same residue.
    return static_cast<std::uint64_t>(y < 0 ? y + kModulus : y);
  }
};

// The prefix hashes of t = s + s and of t reversed.
struct HashedDoubled {
  int n;
  int m;
  PlainHashes hashes;
  std::vector<std::uint64_t> fwd;
  std::vector<std::uint64_t> rev;

  HashedDoubled(const std::string& s, bool modular)
      : n(static_cast<int>(s.size())), m(2 * n), hashes(modular, 2 * s.size()) {
    std::string t = s + s;
    fwd = hashes.prefixes(t);
    std::reverse(t.begin(), t.end());
    rev = hashes.prefixes(t);
  }
};

// lo after the search from lo, hi, with probe(mid) deciding each step.
template <class Probe>
int binary_search(int lo, int hi, Probe probe) {
  while (hi - lo > 1) {
    const int mid = (lo + hi) / 2;
    (probe(mid) ? lo : hi) = mid;
  }
  return lo;
}

}  // namespace

int prefix_hash_method(const std::string& s, bool modular) {
  const HashedDoubled doubled(s, modular);
  const auto& [n, m, hashes, fwd, rev] = doubled;
  int answer = 0;
  for (int i = 0; i < m; ++i) {
    // mid is the radius. The range test comes first so that substring is never called with indices
    // outside the hash arrays. For "aba" with i = 1 and m = 6, radius 3 is out of range, radius 1
    // compares [0, 3) with reversed [3, 6) and matches, and radius 2 is out of range, giving
    // length 3.
    const int odd = binary_search(0, m, [&](int mid) {
      return i - mid >= 0 && i + mid < m &&
             hashes.substring(fwd, i - mid, i + mid + 1) == hashes.substring(rev, m - 1 - i - mid, m - i + mid);
    });
    // Here mid counts the characters on each side of the gap after i, so the compared range has
    // length 2 * mid.
    const int even = binary_search(0, m, [&](int mid) {
      return i - mid >= -1 && i + mid < m &&
             hashes.substring(fwd, i - mid + 1, i + mid + 1) == hashes.substring(rev, m - 1 - i - mid, m - 1 - i + mid);
    });
    answer = std::max({answer, shrink_to(2 * odd + 1, n), shrink_to(2 * even, n)});
  }
  return answer;
}

int capped_hash_method(const std::string& s) {
  const HashedDoubled doubled(s, false);
  const auto& [n, m, hashes, fwd, rev] = doubled;
  // Exclusive bound on the arm length, which limits arms to n / 2 rounded up. For n = 5 it is 4,
  // so an odd arm of 3, centre included, can still reach length 5.
  const int R = (n + 1) / 2 + 1;
  int answer = 0;
  for (int i = 0; i < m; ++i) {
    const int j = m - i;
    // Only the arms are compared: the text from i + 1 rightwards against the text from i
    // leftwards, which starts at j - 1 in the reversed string. The inner minimum is the number of
    // characters available on the shorter side.
    const int even = binary_search(0, std::min(std::min(i + 1, j - 1) + 1, R), [&](int mid) {
      return hashes.substring(fwd, i + 1, i + 1 + mid) == hashes.substring(rev, j - 1, j - 1 + mid);
    });
    if (2 * even <= n) answer = std::max(answer, 2 * even);
    // Both arms include the centre i, so an arm of 2 means length 3. That is why 1 is subtracted
    // after doubling.
    const int odd = binary_search(0, std::min(std::min(j, i + 1) + 1, R), [&](int mid) {
      return hashes.substring(fwd, i, i + mid) == hashes.substring(rev, j - 1, j - 1 + mid);
    });
    if (2 * odd - 1 <= n) answer = std::max(answer, 2 * odd - 1);
  }
  return answer;
}

// Each name here has a branch in expected_output, which throws for names it doesn't know, so a new
// entry needs a branch too.
const std::vector<std::string> deterministic_solvers = {
    "cycpal_naive",        "cycpal_naive_capped",   "cycpal_manacher",      "cycpal_hash64",
    "cycpal_hash_mod",     "cycpal_hash64_capped",  "cycpal_naive_nofit",   "cycpal_naive_fit_last",
    "cycpal_naive_half",   "cycpal_manacher_even",  "cycpal_manacher_odd",
};

std::string expected_output(std::string_view program, const std::string& s) {
  const int n = static_cast<int>(s.size());
  const RotationPalindromes best = rotation_palindromes(s);
  int answer = 0;
  if (program == "cycpal_naive" || program == "cycpal_naive_capped" || program == "cycpal_hash64" ||
      program == "cycpal_hash_mod" || program == "cycpal_hash64_capped") {
    answer = best.longest;
  } else if (program == "cycpal_manacher") {
    // This program's answer starts from 1 even for the empty token, where the rotation search
    // yields 0.
    answer = n == 0 ? 1 : best.longest;
  } else if (program == "cycpal_manacher_even") {
    answer = std::max(1, best.longest_even);
  } else if (program == "cycpal_manacher_odd") {
    answer = std::max(1, best.longest_odd);
  } else if (program == "cycpal_naive_nofit") {
    answer = longest_palindrome_of_doubled(s);
  } else if (program == "cycpal_naive_fit_last") {
    // Only the single longest palindrome is shrunk, so its parity decides. "aba" doubled is a
    // palindrome of length 6, which shrinks to 2, although the rotations hold one of length 3.
    answer = shrink_to(longest_palindrome_of_doubled(s), n);
  } else if (program == "cycpal_naive_half") {
    answer = longest_below_n_centred_in_second_copy(s);
  } else {
    throw std::invalid_argument("no reference for " + std::string(program));
  }
  return std::to_string(answer) + "\n";
}

}  // namespace cycpal_test
