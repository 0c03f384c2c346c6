#include "cyclic_palindrome/doubled_string.h"
#include "cyclic_palindrome/manacher.h"
#include "platform/answer_forms.h"
#include "platform/stream_setup.h"

// The odd pass alone: sees only odd palindromes, so it is exact only when
// the answer is odd.
int main() {
  platform::use_fixed_precision_streams();
  const cycpal::DoubledToken token = cycpal::read_doubled_token();
  int ans = 1;
  ans = cycpal::odd_pass(token.t, token.n, ans);
  platform::write_line_form(ans);
  return 0;
}
