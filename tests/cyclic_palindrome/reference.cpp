#include "reference.h"

#include <algorithm>
#include <stdexcept>

namespace cycpal_test {

bool is_palindrome(std::string_view w) { return std::equal(w.begin(), w.end(), w.rbegin()); }

RotationPalindromes rotation_palindromes(const std::string& s) {
  RotationPalindromes best;
  const std::size_t n = s.size();
  for (std::size_t p = 0; p < n; ++p) {
    const std::string rotation = s.substr(p) + s.substr(0, p);
    for (std::size_t a = 0; a < n; ++a) {
      for (std::size_t len = 1; a + len <= n; ++len) {
        if (!is_palindrome(std::string_view(rotation).substr(a, len))) continue;
        const int l = static_cast<int>(len);
        best.longest = std::max(best.longest, l);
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

int shrink_to(int L, int n) {
  while (L > n) L -= 2;
  return L;
}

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
    answer = n == 0 ? 1 : best.longest;
  } else if (program == "cycpal_manacher_even") {
    answer = std::max(1, best.longest_even);
  } else if (program == "cycpal_manacher_odd") {
    answer = std::max(1, best.longest_odd);
  } else if (program == "cycpal_naive_nofit") {
    answer = longest_palindrome_of_doubled(s);
  } else if (program == "cycpal_naive_fit_last") {
    answer = shrink_to(longest_palindrome_of_doubled(s), n);
  } else if (program == "cycpal_naive_half") {
    answer = longest_below_n_centred_in_second_copy(s);
  } else {
    throw std::invalid_argument("no reference for " + std::string(program));
  }
  return std::to_string(answer) + "\n";
}

}  // namespace cycpal_test
