// Manacher's odd pass and then its even pass over t = s + s, every maximal
// length fitted: exact on every token, and 1 for an empty one.
#include "cyclic_palindrome/manacher.h"
#include "platform/answer_forms.h"
#include "platform/stream_setup.h"

int main() {
  platform::use_fixed_precision_streams();
  platform::write_line_form(cycpal::manacher_answer(cycpal::Passes::odd_then_even));
  return 0;
}
