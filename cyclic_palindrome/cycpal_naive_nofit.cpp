#include "cyclic_palindrome/doubled_string.h"
#include "cyclic_palindrome/naive_expansion.h"
#include "platform/answer_forms.h"
#include "platform/stream_setup.h"

// Maximal lengths enter unfitted: prints the longest palindrome of t, which
// may reach 2n.
int main() {
  platform::use_fixed_precision_streams();
  const cycpal::DoubledToken token = cycpal::read_doubled_token();
  const int ans = cycpal::best_over_centres(token.t, [](int L) { return L; });
  platform::write_line_form(ans);
  return 0;
}
