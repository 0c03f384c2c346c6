#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <ostream>
#include <string>
#include <vector>

#include "harness/expectations.h"
#include "harness/run_solver.h"

namespace {

// Position k holds `even` when k has an even number of one bits, else `odd`.
std::string thue_morse(std::size_t length, char even, char odd) {
  std::string w;
  for (std::size_t k = 0; k < length; ++k) w += std::popcount(k) % 2 == 0 ? even : odd;
  return w;
}

// c, d, ..., z, c, ... with `first` letters skipped.
std::string letters(std::size_t length, std::size_t first) {
  std::string w;
  for (std::size_t k = first; w.size() < length; ++k) w += static_cast<char>('c' + k % 24);
  return w;
}

// `core` followed by c, d, ..., z, c, ... up to n bytes: no letter of the tail
// repeats within 24 places, so the tail adds no palindrome longer than one
// byte and cannot extend one of the core.
std::string padded(const std::string& core, std::size_t n) {
  return core.size() < n ? core + letters(n - core.size(), 0) : core;
}

std::string reversed(std::string w) {
  std::reverse(w.begin(), w.end());
  return w;
}

struct HashCase {
  std::string program;
  int printed;
};

void expect_answers(const std::string& token, const std::vector<HashCase>& cases) {
  for (const HashCase& c : cases) {
    SCOPED_TRACE(c.program);
    EXPECT_TRUE(harness::Answered(harness::run_solver(c.program, token), std::to_string(c.printed) + "\n"));
  }
}

// The Thue-Morse word over 97 and 159 of length 2^9 hashes to 0 modulo 2^64,
// so with 399 zero bytes after it the whole token compares equal to its
// reverse there. Exact answer: the 399 zeros.
TEST(ThueMorse, ZeroHashBlockFoolsOnlyTheUncappedHash64) {
  const std::string token = thue_morse(512, '\x61', '\x9f') + std::string(399, '\0');
  expect_answers(token, {{"cycpal_hash64", 911}, {"cycpal_hash_mod", 399}, {"cycpal_hash64_capped", 399},
                         {"cycpal_naive", 399}, {"cycpal_manacher", 399}});
}

// Half against half, the zero hash block collides with zero bytes. For the
// token reverse(Q) 0^512 Z Q and letters up to n = 2797 (Q: 200 letters),
// the right half Z Q at the gap before Z and the left half read backwards,
// 0^512 Q, hash alike at every length from 512 to 712, since Z hashes to 0
// with its bytes counted as 97 and -97 (not as 97 and 159). The cap is 1400,
// so the capped search at that gap in the second copy of s probes 700 first
// and climbs to 712: length 1424. Exact answer 512, the zeros.
TEST(ThueMorse, ZeroHashBlockAgainstZeroBytesFoolsTheCappedHalves) {
  const std::string q = letters(200, 0);
  const std::string core = reversed(q) + std::string(512, '\0') + thue_morse(512, '\x61', '\x9f') + q;
  const std::string token = core + letters(2797 - core.size(), 200);
  expect_answers(token, {{"cycpal_hash64_capped", 1424}, {"cycpal_hash64", 1424}, {"cycpal_hash_mod", 512},
                         {"cycpal_manacher", 512}});
}

// W W cc with W the Thue-Morse word of length 2^11 over a and b: hashes
// modulo 2^64 collide. Exact answer: three quarters of n - 2.
TEST(ThueMorse, CollidingHashesRaiseBothHash64Answers) {
  const std::string w = thue_morse(2048, 'a', 'b');
  const std::string token = w + w + "cc";
  const int n = static_cast<int>(token.size());
  const int exact = 3 * (n - 2) / 4;
  expect_answers(token, {{"cycpal_hash64", n}, {"cycpal_hash_mod", exact}, {"cycpal_hash64_capped", exact + 2},
                         {"cycpal_naive_capped", exact}, {"cycpal_manacher", exact}});
}

// Strings that hash modulo 1000000007, base 239, exactly as their reverses do
// although they are no palindromes. Found by a meet-in-the-middle: the hash of
// w minus that of its reverse is the sum over the mirrored pairs k, L-1-k of
// (w[k] - w[L-1-k]) * (239^(L-1-k) - 239^k); with every pair differing
// (a, b or b, a), the 2^20 sums of either half of the pairs were sorted and a
// sum of one half was matched with the negated sum of the other modulo
// 1000000007. Each begins with a and ends with b. The exact answers (8 and
// 6) were taken from the naive solver.
const std::string kModCollisionOdd =
    "abaaabaababbbbbbaabaaabbaabbabaaabbbaabaababbaaabbbabaabbaabbbabbaaaaaababbabbbab";
const std::string kModCollisionEven =
    "abaaabbabaabaaabbbbabbabaabbbabbaabbbbababaaaabbaabaaabbabaabaaaabbbabbabaabbbab";

// The token is the 81 bytes themselves: the odd probe of radius 40 at the
// middle compares the whole token with its reverse, and only the arithmetic
// modulo 1000000007 with base 239 makes them agree.
TEST(ModularCollision, MirroredPairsMakeHashModPrintTheWholeLength) {
  ASSERT_EQ(kModCollisionOdd.size(), 81u);
  expect_answers(kModCollisionOdd, {{"cycpal_hash_mod", 81}, {"cycpal_hash64", 8}, {"cycpal_hash64_capped", 8},
                                    {"cycpal_naive", 8}, {"cycpal_manacher", 8}});
}

// Found by the same search, with the pairs (a, b) or (b, a) in the outer
// twenty mirrored pairs and (a, byte 225) or (byte 225, a) in the inner
// twenty: byte 225 counts as -31, so an inner pair weighs 128 or -128. Taken
// as 225 it would weigh -128 or 128, and the token would no longer hash as
// its reverse. 'E' stands for byte 225. Exact answer 17.
TEST(ModularCollision, CharactersCountAsSignedBytes) {
  std::string token = "babbabaabbbaaaabbaaaEaaaaaEaaaEEEEEEEEEEaaaaaaaaaaaEEEaEEEEEabbbaabbbbaaabbabaaba";
  std::replace(token.begin(), token.end(), 'E', '\xe1');
  expect_answers(token, {{"cycpal_hash_mod", 81}, {"cycpal_hash64", 17}, {"cycpal_hash64_capped", 17},
                         {"cycpal_naive", 17}, {"cycpal_manacher", 17}});
}

// A token whose hash modulo 1000000007 is 0, its reverse's not (found by a
// meet-in-the-middle over which positions hold b). The probe of the whole of
// t at the gap after n - 1 compares the hash of t, also 0, with that of t
// read backwards, the full backward prefix: only a zero taken in its place
// would let it pass. Exact answer 28.
TEST(ModularCollision, ZeroHashOfTheTokenFoolsNoProbe) {
  expect_answers("abbaaababbbbaabbbaabababaaabbaaaaaaaaaaa",
                 {{"cycpal_hash_mod", 28}, {"cycpal_hash64", 28}, {"cycpal_manacher", 28}});
}

// The starting bound of each search decides whether a colliding string is
// ever probed. Each token is a colliding string C of radius r (r characters
// on each side of the odd centre, or half-length r at the even centre) at its
// start, padded to n = 4r. The searches of cycpal_hash64 and cycpal_hash_mod
// start from lo = 0, hi = m = 8r: at the centre of C the probes n and 2r leave
// t and fail, and the third probe is r, which compares all of C and collides.
// Started from hi = m - 1 the probes would be n - 1, 2r - 1 and r - 1, and r
// would never be reached. cycpal_hash64_capped starts from the cap
// R = (n + 1) / 2 + 1, at the copy of C in the second half of t; there n is
// chosen so that R = 2r and the very first probe is r.
//
// For modulo 2^64, let V be the Thue-Morse word of length 2^9 starting with
// b. Its reverse is its complement, and the hashes of a Thue-Morse word of
// length 2^k and of its complement differ by the product of 239^(2^j) - 1
// over j < k (the two letters differ by 1), which for k = 9 holds 2^69, since
// 239 = -1 mod 16. So V and V a V hash as their reverses do, and the halves
// that the capped searches compare agree too: V against V read backwards in
// V V, and c V against c V read backwards in V c V.
struct ProbePin {
  std::string name;
  std::string token;
  std::string program;
  int printed;  // the colliding length
  int exact;
};

void PrintTo(const ProbePin& pin, std::ostream* os) { *os << pin.name; }

class ProbeSequence : public ::testing::TestWithParam<ProbePin> {};

TEST_P(ProbeSequence, ReachesTheCollidingRadiusFromTheStatedBounds) {
  const ProbePin& pin = GetParam();
  EXPECT_TRUE(harness::Answered(harness::run_solver(pin.program, pin.token), std::to_string(pin.printed) + "\n"));
  EXPECT_TRUE(harness::Answered(harness::run_solver("cycpal_manacher", pin.token), std::to_string(pin.exact) + "\n"));
}

const std::string kV = thue_morse(512, 'b', 'a');

INSTANTIATE_TEST_SUITE_P(
    CollidingPrefix, ProbeSequence,
    ::testing::Values(ProbePin{"HashModOdd", padded(kModCollisionOdd, 160), "cycpal_hash_mod", 81, 8},
                      ProbePin{"HashModEven", padded(kModCollisionEven, 160), "cycpal_hash_mod", 80, 6},
                      ProbePin{"Hash64Odd", padded(kV + "a" + kV, 2048), "cycpal_hash64", 1025, 258},
                      ProbePin{"Hash64Even", padded(kV, 1024), "cycpal_hash64", 512, 256},
                      ProbePin{"CappedOdd", padded(kV + "c" + kV, 2050), "cycpal_hash64_capped", 1025, 256},
                      ProbePin{"CappedEven", padded(kV + kV, 2046), "cycpal_hash64_capped", 1024, 768}),
    [](const ::testing::TestParamInfo<ProbePin>& row) { return row.param.name; });

// Only the whole of t = s s collides. With U the Thue-Morse word of length
// 2^7 over a and b, whose reverse is its complement, the hashes modulo 2^64
// of U and of its reverse differ by 2^46 times an odd number. Each step
// Y g Y below (g a palindrome) multiplies the difference by 239^(|Y| + |g|)
// + 1, which holds 2^4 for an odd exponent and 2^1 for an even one: s and
// its reverse differ by 2^63 times an odd number, and t = s s, one factor
// 239^n + 1 more, agrees with its reverse. The even probe of half-length n at
// the gap after n - 1, the first probe of that search, compares all of t and
// alone gives n. Exact answer 192.
TEST(ThueMorse, WholeDoubledStringCollidesAtTheFirstCentreThatReachesIt) {
  const std::string u = thue_morse(128, 'a', 'b');
  const std::string y1 = u + "c" + u;
  const std::string y2 = y1 + y1;
  const std::string y3 = y2 + "c" + y2;
  const std::string y4 = y3 + y3;
  const std::string token = y4 + "cc" + y4;
  ASSERT_EQ(token.size(), 4118u);
  expect_answers(token, {{"cycpal_hash64", 4118}, {"cycpal_hash_mod", 192}, {"cycpal_hash64_capped", 192},
                         {"cycpal_manacher", 192}});
}

// The capped even search at the gap between kV kV, for the token reverse(Q)
// kV kV Q without the last byte of Q (Q: 511 letters, n = 2045): the right
// half kV Q against the left half read backwards, reverse(kV) Q, collides
// at every half-length from 512 up to the cap, 1023, which the search
// reaches. That length 2046 is above n and is dropped; fitted it would give
// n - 1. Exact answer 1021, around the last byte of Q.
TEST(ThueMorse, CappedEvenLengthAboveTheTokenIsDropped) {
  const std::string q = letters(511, 0);
  const std::string token = reversed(q) + kV + kV + q.substr(0, 510);
  ASSERT_EQ(token.size(), 2045u);
  expect_answers(token, {{"cycpal_hash64_capped", 1021}, {"cycpal_hash64", 2045}, {"cycpal_hash_mod", 1021},
                         {"cycpal_manacher", 1021}});
}

// Capped searches whose last probe reaches an end of t. The right half
// X = kV F kV G and the left half read backwards Y = W F W G (W =
// reverse(kV), F and G letters, |X| = 2047) hash alike at every length from
// 512 to 1024 and from 1536 to 2047, and at no other length from 2. With Y
// reversed at the start of t, the even search at the gap after 2046 starts
// at hi = 2048, probes 1024, 1536, 1792, ... 2047 and passes each: its last
// probe compares the whole of t[0 .. 2046], which reads the backward prefix
// hash of all of t. The search at the same gap one period later starts at
// the cap 2324, probes 1162, which fails, and ends at 1024. The odd search
// does the same with X and Y behind a shared centre byte y (F and G one
// letter shorter), and the reversed tokens meet the end of t in place of its
// start. Exact answers 768 and 256.
TEST(ThueMorse, CappedSearchesReachingAnEndOfTheDoubledString) {
  struct Row {
    std::string token;
    int capped;
    int hash64;
    int exact;
  };
  const std::string w = reversed(kV);
  const std::string f = letters(512, 0);
  const std::string g = letters(511, 512);
  const std::string f_odd = letters(511, 0);
  const std::string g_odd = letters(511, 511);
  const std::string even = padded(reversed(w + f + w + g) + kV + f + kV + g, 4646);
  const std::string odd = padded(reversed("y" + w + f_odd + w + g_odd) + kV + f_odd + kV + g_odd, 4646);
  for (const Row& row : {Row{even, 4094, 2048, 768}, Row{reversed(even), 4094, 2048, 768},
                         Row{odd, 4093, 2047, 256}, Row{reversed(odd), 4093, 2047, 256}}) {
    SCOPED_TRACE(row.token.substr(0, 8) + "...");
    expect_answers(row.token, {{"cycpal_hash64_capped", row.capped}, {"cycpal_hash64", row.hash64},
                               {"cycpal_hash_mod", row.exact}, {"cycpal_manacher", row.exact}});
  }
}

}  // namespace
