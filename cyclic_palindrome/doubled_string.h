#pragma once

#include <string>

// The frame every cyclic palindrome solver shares: one token, its doubled
// string t = s + s, and the rule that fits a palindrome length to n.
namespace cycpal {

// Longest token whose doubled length still fits a signed 32-bit position.
inline constexpr std::string::size_type MAX_TOKEN_LENGTH = 1073741823;

// The first whitespace-separated token of standard input, by the standard
// string extraction; empty when the input holds none.
std::string read_token();

// |w| as the signed 32-bit length the solvers compute with.
// Precondition: |w| <= 2 * MAX_TOKEN_LENGTH.
int length_of(const std::string& w);

// t = s + s. Refuses the instance when 2|s| would overflow a signed 32-bit length.
std::string doubled_string(const std::string& s);

// The token read from standard input, its length n and t = s + s.
struct DoubledToken {
  int n = 0;
  std::string t;

  int m() const { return 2 * n; }
  // Precondition: 0 <= p < m().
  char at(int p) const { return t[static_cast<std::string::size_type>(p)]; }
};

// read_token, then doubled_string.
DoubledToken read_doubled_token();

// The largest length not above n with the parity of L.
// Precondition: L >= 0, n >= 0.
inline int fit_to_length(int L, int n) {
  if (L <= n) return L;
  return L - 2 * ((L - n + 1) / 2);
}

}  // namespace cycpal
