#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

// Polynomial hashes of strings, base 239, in the two arithmetics of the
// hashing solvers. Characters enter as signed 8-bit values. Defined here so
// that the searches, which probe tens of millions of times, inline them.
//
// The hash of characters l .. r-1 of a string with prefix hashes h is
// substring_hash(h, l, r) = h[r] - h[l] * powers[r - l]. The searches only
// ever ask whether two such hashes of equal length are equal, which is
// whether their difference (a_end - b_end) - (a_start - b_start) * power
// vanishes in the arithmetic: one product in place of two.
namespace cycpal {

inline constexpr int HASH_BASE = 239;
inline constexpr std::int64_t HASH_MOD = 1000000007;

inline std::int64_t char_value(char c) { return static_cast<signed char>(c); }

// Modulo 2^64 in unsigned 64-bit; a negative character value subtracts.
struct Hash64 {
  using Entry = std::uint64_t;

  static Entry next_power(Entry power) { return power * static_cast<Entry>(HASH_BASE); }

  // The prefix hash after h, extended by character c.
  static Entry prefix_step(Entry h, char c) {
    return h * static_cast<Entry>(HASH_BASE) + static_cast<Entry>(char_value(c));
  }

  // a_end - a_start * power == b_end - b_start * power.
  static bool equal_hashes(Entry a_end, Entry a_start, Entry b_end, Entry b_start, Entry power) {
    return (a_end - b_end) - (a_start - b_start) * power == 0;
  }
};

// The inverse of an odd d modulo 2^64, by Newton's steps: d itself is right
// in the low 3 bits, and each step doubles the bits that are right.
constexpr std::uint64_t inverse_modulo_2_64(std::uint64_t d) {
  std::uint64_t inverse = d;
  for (int step = 0; step < 5; ++step) inverse *= 2 - d * inverse;
  return inverse;
}

// Modulo HASH_MOD with signed 64-bit intermediates; remainders take the sign
// of the dividend, so prefix entries may be negative (their residue is what
// counts, as a substring's hash is its residue in [0, HASH_MOD)).
struct HashMod {
  using Entry = std::int32_t;

  static Entry next_power(Entry power) {
    return static_cast<Entry>(static_cast<std::int64_t>(power) * HASH_BASE % HASH_MOD);
  }

  static Entry prefix_step(Entry h, char c) {
    return static_cast<Entry>((static_cast<std::int64_t>(h) * HASH_BASE + char_value(c)) % HASH_MOD);
  }

  // Whether a_end - a_start * power and b_end - b_start * power, both
  // reduced into [0, HASH_MOD), are equal: whether they agree modulo
  // HASH_MOD. Entries lie strictly between -HASH_MOD and HASH_MOD and power
  // in [0, HASH_MOD), so the difference stays below 2^62 in magnitude.
  static bool equal_hashes(Entry a_end, Entry a_start, Entry b_end, Entry b_start, Entry power) {
    const std::int64_t start_gap = static_cast<std::int64_t>(a_start) - b_start;
    const std::int64_t x = static_cast<std::int64_t>(a_end) - b_end - start_gap * power;
    return is_multiple(x);
  }

  // Whether x % HASH_MOD == 0, by one product in place of a division: times
  // the inverse of HASH_MOD modulo 2^64, the multiples of HASH_MOD that a
  // signed 64-bit value holds go to their quotients, which lie within
  // +-kQuotients, and every other value goes outside.
  static bool is_multiple(std::int64_t x) {
    return static_cast<std::uint64_t>(x) * kInverse + kQuotients <= 2 * kQuotients;
  }

 private:
  static constexpr std::uint64_t kInverse = inverse_modulo_2_64(static_cast<std::uint64_t>(HASH_MOD));
  static_assert(kInverse * static_cast<std::uint64_t>(HASH_MOD) == 1);
  static constexpr std::uint64_t kQuotients = static_cast<std::uint64_t>(INT64_MAX / HASH_MOD);
};

// Entry k of the prefix table of t = s + s (m = |t|, 0 <= k <= m): `fwd`,
// the hash of t[0 .. k-1], and `rev`, the hash of t[m-1], t[m-2], ..., t[k].
// So `fwd` runs over the prefix hashes of t and `rev` over those of t
// reversed, backwards: the substring t[l .. e-1] hashes to
// fwd[e] - fwd[l] * powers[e - l], and read backwards to
// rev[l] - rev[e] * powers[e - l]. A probe thus reads the table at its two
// ends only, each a pair of neighbours in memory.
template <class Entry>
struct PrefixPair {
  Entry fwd;
  Entry rev;
};

// Computes, for t = s + s (m = 2|s|) by the arithmetic's prefix steps, the
// prefix hashes of t forward and of t read backward, and the powers of
// HASH_BASE: calls store(k, fwd, back, rev) for k = 0 .. m, with fwd the
// hash of t[0 .. k-1], back = m - k and rev the hash of t[m-1], ..., t[back];
// and fills entries 0 .. min(m, |powers| - 1) of `powers`.
// Precondition: |powers| >= 1.
template <class Arithmetic, class Store>
void fill_prefix_hashes(const std::string& s, std::span<typename Arithmetic::Entry> powers, Store store) {
  using Entry = typename Arithmetic::Entry;
  const std::size_t n = s.size();
  const std::size_t m = 2 * n;
  const std::size_t with_powers = std::min(m, powers.size() - 1);
  Entry fwd = 0;
  Entry rev = 0;
  Entry power = 1;
  store(0, fwd, m, rev);
  powers[0] = power;
  const auto prefix_steps = [&](std::size_t k) {
    fwd = Arithmetic::prefix_step(fwd, s[k < n ? k : k - n]);
    const std::size_t back = m - 1 - k;
    rev = Arithmetic::prefix_step(rev, s[back < n ? back : back - n]);
    store(k + 1, fwd, back, rev);
  };
  // All three in one loop: each step waits on the one before it in its own
  // chain only, so the three chains of steps overlap.
  std::size_t k = 0;
  for (; k < with_powers; ++k) {
    power = Arithmetic::next_power(power);
    powers[k + 1] = power;
    prefix_steps(k);
  }
  for (; k < m; ++k) prefix_steps(k);
}

// fill_prefix_hashes into entries 0 .. 2|s| of `table`: entry k holds fwd of
// k and rev of back = k. Precondition: |table| > 2|s|, |powers| >= 1.
template <class Arithmetic>
void fill_hash_tables(const std::string& s, std::span<PrefixPair<typename Arithmetic::Entry>> table,
                      std::span<typename Arithmetic::Entry> powers) {
  using Entry = typename Arithmetic::Entry;
  fill_prefix_hashes<Arithmetic>(s, powers, [table](std::size_t k, Entry fwd, std::size_t back, Entry rev) {
    table[k].fwd = fwd;
    table[back].rev = rev;
  });
}

}  // namespace cycpal
