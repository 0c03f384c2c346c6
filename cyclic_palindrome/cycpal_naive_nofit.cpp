#include <algorithm>

#include "cyclic_palindrome/doubled_string.h"
#include "cyclic_palindrome/naive_expansion.h"
#include "platform/answer_forms.h"
#include "platform/stream_setup.h"

// Maximal lengths enter unfitted: prints the longest palindrome of t, which
// may reach 2n.
int main() {
  platform::use_fixed_precision_streams();
  const std::string s = cycpal::read_token();
  const std::string t = cycpal::doubled_string(s);
  const int m = cycpal::length_of(t);
  int ans = 0;
  for (int i = 0; i < m; ++i) ans = std::max(ans, cycpal::odd_palindrome_length(t, i));
  for (int j = 1; j < m; ++j) ans = std::max(ans, cycpal::even_palindrome_length(t, j));
  platform::write_line_form(ans);
  return 0;
}
