/*
 * Grows a palindrome outward from its centre, one pair at a time, until an end of t or a mismatch
 * stops it.
 */
#include "cyclic_palindrome/naive_expansion.h"

#include "cyclic_palindrome/doubled_string.h"

namespace cycpal {

int odd_palindrome_length(const std::string& t, int i) {
  const int m = length_of(t);
  for (int r = 1;; ++r) {
    // Both ends are tested before the characters, so no index leaves t: for "aba" and i = 1, r
    // stops at 2 and gives 3.
    if (r == i + 1) return 2 * r - 1;
    if (r == m - i) return 2 * r - 1;
    if (t[static_cast<std::size_t>(i - r)] != t[static_cast<std::size_t>(i + r)]) return 2 * r - 1;
  }
}

int even_palindrome_length(const std::string& t, int j) {
  const int m = length_of(t);
  if (t[static_cast<std::size_t>(j - 1)] != t[static_cast<std::size_t>(j)]) return 0;
  for (int r = 1;; ++r) {
    if (r == j) return 2 * j;
    if (r == m - j) return 2 * r;
    if (t[static_cast<std::size_t>(j - 1 - r)] != t[static_cast<std::size_t>(j + r)]) return 2 * r;
  }
}

}  // namespace cycpal
