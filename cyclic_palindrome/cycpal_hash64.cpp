// Longest palindrome of a rotation by prefix hashes modulo 2^64 and a binary
// search of the radius at every centre of s + s: never below the exact
// answer, and above it only where hashes collide.
#include <array>

#include "cyclic_palindrome/polynomial_hash.h"
#include "cyclic_palindrome/radius_search.h"
#include "platform/answer_forms.h"
#include "platform/stream_setup.h"

// Indices 0 .. 2000004, enough for the doubled string of the longest token.
static std::array<cycpal::Hash64::Entry, 2000005> powers;

int main() {
  platform::use_fixed_precision_streams();
  platform::write_line_form(cycpal::prefix_hash_answer<cycpal::Hash64>(powers));
  return 0;
}
