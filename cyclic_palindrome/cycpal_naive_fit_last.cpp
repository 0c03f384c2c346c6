#include "cyclic_palindrome/doubled_string.h"
#include "cyclic_palindrome/naive_expansion.h"
#include "platform/answer_forms.h"
#include "platform/stream_setup.h"

// Fits only the overall longest palindrome of t, once at the end, which loses
// a palindrome of length n when the longest one has the other parity.
int main() {
  platform::use_fixed_precision_streams();
  const cycpal::DoubledToken token = cycpal::read_doubled_token();
  int ans = cycpal::best_over_centres(token.t, [](int L) { return L; });
  ans = cycpal::fit_to_length(ans, token.n);
  platform::write_line_form(ans);
  return 0;
}
