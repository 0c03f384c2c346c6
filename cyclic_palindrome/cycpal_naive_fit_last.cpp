// The longest palindrome of s + s by expanding every centre, fitted to n
// once at the end: exact unless it exceeds n by an odd amount while some
// rotation holds a palindrome of length n.
#include "cyclic_palindrome/doubled_string.h"
#include "cyclic_palindrome/naive_expansion.h"
#include "platform/answer_forms.h"
#include "platform/stream_setup.h"

int main() {
  platform::use_fixed_precision_streams();
  const cycpal::DoubledToken token = cycpal::read_doubled_token();
  int ans = cycpal::best_over_centres(token.t, [](int L) { return L; });
  ans = cycpal::fit_to_length(ans, token.n);
  platform::write_line_form(ans);
  return 0;
}
