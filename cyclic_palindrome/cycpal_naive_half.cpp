// Longest palindrome shorter than n centred in the second copy of s + s, by
// expansion: exact only when the answer is below n and such a centre
// reaches it.
#include <algorithm>
#include <cstdint>

#include "cyclic_palindrome/doubled_string.h"
#include "platform/answer_forms.h"
#include "platform/stream_setup.h"

int main() {
  platform::use_unsynchronised_streams();
  const cycpal::DoubledToken token = cycpal::read_doubled_token();
  const int n = token.n;
  const int m = token.m();
  int ans = 0;
  for (int i = n; i < m; ++i) {
    if (n > 1) {
      for (int r = 0;;) {
        ans = std::max(ans, 2 * r + 1);
        if (r == i) break;
        if (i + r + 1 == m) break;
        if (token.at(i - r - 1) != token.at(i + r + 1)) break;
        ++r;
        if (2 * r + 1 >= n) break;
      }
    }
    if (i + 1 < m && token.at(i) == token.at(i + 1) && n > 2) {
      // 2i + 2 can exceed the signed 32-bit range for the longest tokens.
      const std::int64_t past_start = 2 * static_cast<std::int64_t>(i) + 2;
      for (int L = 2, left = i - 1, right = i + 1;;) {
        ans = std::max(ans, L);
        ++right;
        if (right == past_start) break;
        if (right >= m) break;
        if (token.at(right) != token.at(left)) break;
        L += 2;
        --left;
        if (L >= n) break;
      }
    }
  }
  platform::write_endl_form(ans);
  return 0;
}
