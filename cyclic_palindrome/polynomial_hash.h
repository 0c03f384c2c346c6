#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Polynomial hashes of strings, base 239, in the two arithmetics of the
// hashing solvers. Characters enter as signed 8-bit values. Defined here so
// that the searches, which probe tens of millions of times, inline them.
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

  // |w| + 1 entries: entry k is the hash of the first k characters.
  static std::vector<Entry> prefix_hashes(std::string w);

  // Hash of characters l .. r-1 of the string behind h.
  // Precondition: 0 <= l <= r < |h|, r - l < |powers|.
  static Entry substring_hash(std::span<const Entry> h, std::span<const Entry> powers, int l, int r) {
    return h[static_cast<std::size_t>(r)] - h[static_cast<std::size_t>(l)] * powers[static_cast<std::size_t>(r - l)];
  }
};

// Modulo HASH_MOD with signed 64-bit intermediates; remainders take the sign
// of the dividend, so prefix entries may be negative (their residue is what counts).
struct HashMod {
  using Entry = std::int32_t;

  static Entry next_power(Entry power) {
    return static_cast<Entry>(static_cast<std::int64_t>(power) * HASH_BASE % HASH_MOD);
  }

  static Entry prefix_step(Entry h, char c) {
    return static_cast<Entry>((static_cast<std::int64_t>(h) * HASH_BASE + char_value(c)) % HASH_MOD);
  }

  static std::vector<Entry> prefix_hashes(std::string w);

  // Always in [0, HASH_MOD). Same preconditions as Hash64::substring_hash.
  static Entry substring_hash(std::span<const Entry> h, std::span<const Entry> powers, int l, int r) {
    const std::int64_t x = static_cast<std::int64_t>(h[static_cast<std::size_t>(r)]) -
                           static_cast<std::int64_t>(h[static_cast<std::size_t>(l)]) *
                               powers[static_cast<std::size_t>(r - l)];
    const std::int64_t y = x % HASH_MOD;
    return static_cast<Entry>(y < 0 ? y + HASH_MOD : y);
  }
};

}  // namespace cycpal
