// Longest palindrome of a rotation by expanding every centre of s + s and
// fitting every maximal length to n: exact on every token.
#include "cyclic_palindrome/doubled_string.h"
#include "cyclic_palindrome/naive_expansion.h"
#include "platform/answer_forms.h"
#include "platform/stream_setup.h"

int main() {
  platform::use_fixed_precision_streams();
  const cycpal::DoubledToken token = cycpal::read_doubled_token();
  const int ans = cycpal::best_over_centres(token.t, [&](int L) { return cycpal::fit_to_length(L, token.n); });
  platform::write_line_form(ans);
  return 0;
}
