#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "harness/expectations.h"
#include "harness/run_solver.h"

namespace {

// Position k holds `even` when k has an even number of one bits, else `odd`.
std::string thue_morse(std::size_t length, char even, char odd) {
  std::string w;
  for (std::size_t k = 0; k < length; ++k) w += std::popcount(k) % 2 == 0 ? even : odd;
  return w;
}

struct HashCase {
  std::string program;
  int printed;
};

// The Thue-Morse word over 97 and 159 of length 2^9 hashes to 0 modulo 2^64,
// so with 399 zero bytes after it the whole token compares equal to its
// reverse there. Exact answer: the 399 zeros.
TEST(ThueMorse, ZeroHashBlockFoolsOnlyTheUncappedHash64) {
  const std::string token = thue_morse(512, '\x61', '\x9f') + std::string(399, '\0');
  for (const HashCase& c : {HashCase{"cycpal_hash64", 911}, HashCase{"cycpal_hash_mod", 399},
                            HashCase{"cycpal_hash64_capped", 399}, HashCase{"cycpal_naive", 399},
                            HashCase{"cycpal_manacher", 399}}) {
    SCOPED_TRACE(c.program);
    EXPECT_TRUE(harness::Answered(harness::run_solver(c.program, token), std::to_string(c.printed) + "\n"));
  }
}

// W W cc with W the Thue-Morse word of length 2^11 over a and b: hashes
// modulo 2^64 collide. Exact answer: three quarters of n - 2.
TEST(ThueMorse, CollidingHashesRaiseBothHash64Answers) {
  const std::string w = thue_morse(2048, 'a', 'b');
  const std::string token = w + w + "cc";
  const int n = static_cast<int>(token.size());
  const int exact = 3 * (n - 2) / 4;
  for (const HashCase& c : {HashCase{"cycpal_hash64", n}, HashCase{"cycpal_hash_mod", exact},
                            HashCase{"cycpal_hash64_capped", exact + 2}, HashCase{"cycpal_naive_capped", exact},
                            HashCase{"cycpal_manacher", exact}}) {
    SCOPED_TRACE(c.program);
    EXPECT_TRUE(harness::Answered(harness::run_solver(c.program, token), std::to_string(c.printed) + "\n"));
  }
}

}  // namespace
