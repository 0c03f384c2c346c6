// Longest palindrome of a rotation by expanding every centre of s + s and
// stopping before a length above n: exact on every token.
#include <algorithm>

#include "cyclic_palindrome/doubled_string.h"
#include "platform/answer_forms.h"
#include "platform/stream_setup.h"

int main() {
  platform::use_unsynchronised_streams();
  const cycpal::DoubledToken token = cycpal::read_doubled_token();
  const int n = token.n;
  const int m = token.m();
  int ans = 0;
  for (int i = 0; i < m; ++i) {
    // e is the current length minus 1.
    for (int left = i, right = i, e = 0;;) {
      if (token.at(left) != token.at(right)) break;
      if (e >= n) break;
      ans = std::max(ans, e + 1);
      --left;
      ++right;
      if (left == -1) break;
      e += 2;
      if (right >= m) break;
    }
    for (int left = i, right = i + 1, L = 2;;) {
      if (right == m) break;
      if (token.at(left) != token.at(right)) break;
      if (L > n) break;
      ans = std::max(ans, L);
      --left;
      ++right;
      L += 2;
      if (left == -1) break;
    }
  }
  platform::write_endl_form(ans);
  return 0;
}
