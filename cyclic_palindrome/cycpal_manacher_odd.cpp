// Manacher's odd pass alone over t = s + s: sees only odd palindromes, so it
// is exact only on tokens whose answer is odd.
#include "cyclic_palindrome/manacher.h"
#include "platform/answer_forms.h"
#include "platform/stream_setup.h"

int main() {
  platform::use_fixed_precision_streams();
  platform::write_line_form(cycpal::manacher_answer(cycpal::Passes::odd));
  return 0;
}
