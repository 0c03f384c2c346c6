// Longest palindrome of a rotation from capped expansions around centres of
// s + s drawn by the unseeded rand: never above the exact answer, and exact
// once a best centre is drawn.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "cyclic_palindrome/doubled_string.h"
#include "platform/answer_forms.h"
#include "platform/stream_setup.h"

// Total comparisons stay near TRIAL_BUDGET / 2 whatever the length.
constexpr std::uint32_t TRIAL_BUDGET = 100000000;

int main() {
  platform::use_unsynchronised_streams();
  const cycpal::DoubledToken token = cycpal::read_doubled_token();
  const int n = token.n;
  const int m = token.m();
  const auto trial_count = [&token] { return TRIAL_BUDGET / static_cast<std::uint32_t>(token.t.size()); };
  int ans = 0;
  // The empty token would divide by zero; its exact answer 0 needs no trial.
  if (n == 0 || trial_count() == 0) {
    platform::write_endl_form(ans);
    return 0;
  }
  std::uint32_t k = 0;
  do {
    const int i = static_cast<int>(static_cast<std::uint32_t>(std::rand()) % static_cast<std::uint32_t>(m));
    for (int L = 1, left = i, right = i + 1;;) {
      ans = std::max(ans, L);
      --left;
      if (left == -1) break;
      if (right == m) break;
      if (token.at(left) != token.at(right)) break;
      L += 2;
      ++right;
      if (L > n) break;
    }
    if (i + 1 < m && token.at(i) == token.at(i + 1) && n > 1) {
      for (int L = 2, left = i - 1, right = i + 1;;) {
        ans = std::max(ans, L);
        ++right;
        if (right == 2 * i + 2) break;
        if (right >= m) break;
        if (token.at(right) != token.at(left)) break;
        L += 2;
        --left;
        if (L > n) break;
      }
    }
    ++k;
  } while (k < trial_count());
  platform::write_endl_form(ans);
  return 0;
}
