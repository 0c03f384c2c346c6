#include "cyclic_palindrome/doubled_string.h"
#include "cyclic_palindrome/manacher.h"
#include "platform/answer_forms.h"
#include "platform/stream_setup.h"

// Both passes, odd first: exact on every token (1 for an empty one).
int main() {
  platform::use_fixed_precision_streams();
  const cycpal::DoubledToken token = cycpal::read_doubled_token();
  int ans = 1;
  ans = cycpal::odd_pass(token.t, token.n, ans);
  ans = cycpal::even_pass(token.t, token.n, ans);
  platform::write_line_form(ans);
  return 0;
}
