// The longest palindrome of s + s by expanding every centre, its length
// never fitted to n: exact only when that length is at most n.
#include "cyclic_palindrome/doubled_string.h"
#include "cyclic_palindrome/naive_expansion.h"
#include "platform/answer_forms.h"
#include "platform/stream_setup.h"

int main() {
  platform::use_fixed_precision_streams();
  const cycpal::DoubledToken token = cycpal::read_doubled_token();
  const int ans = cycpal::best_over_centres(token.t, [](int L) { return L; });
  platform::write_line_form(ans);
  return 0;
}
