#include <algorithm>

#include "cyclic_palindrome/doubled_string.h"
#include "cyclic_palindrome/naive_expansion.h"
#include "platform/answer_forms.h"
#include "platform/stream_setup.h"

// Every centre of t, every maximal length fitted: exact on every token.
int main() {
  platform::use_fixed_precision_streams();
  const std::string s = cycpal::read_token();
  const int n = cycpal::length_of(s);
  const std::string t = cycpal::doubled_string(s);
  const int m = cycpal::length_of(t);
  int ans = 0;
  for (int i = 0; i < m; ++i) ans = std::max(ans, cycpal::fit_to_length(cycpal::odd_palindrome_length(t, i), n));
  for (int j = 1; j < m; ++j) ans = std::max(ans, cycpal::fit_to_length(cycpal::even_palindrome_length(t, j), n));
  platform::write_line_form(ans);
  return 0;
}
