#include <array>

#include "cyclic_palindrome/polynomial_hash.h"
#include "cyclic_palindrome/radius_search.h"
#include "platform/answer_forms.h"
#include "platform/stream_setup.h"

// Indices 0 .. 2000004, enough for the doubled string of the longest token.
static std::array<cycpal::HashMod::Entry, 2000005> powers;

// Hashes modulo HASH_MOD: never below the exact answer, above it where hashes collide.
int main() {
  platform::use_fixed_precision_streams();
  platform::write_line_form(cycpal::prefix_hash_answer<cycpal::HashMod>(powers));
  return 0;
}
