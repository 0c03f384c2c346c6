#include "cyclic_palindrome/polynomial_hash.h"

namespace cycpal {
namespace {

std::int64_t char_value(char c) { return static_cast<signed char>(c); }

template <class Entry>
Entry entry_at(std::span<const Entry> table, int k) {
  return table[static_cast<std::size_t>(k)];
}

template <class Arithmetic>
std::vector<typename Arithmetic::Entry> prefix_hashes_of(const std::string& w) {
  std::vector<typename Arithmetic::Entry> h(w.size() + 1, 0);
  for (std::size_t k = 0; k < w.size(); ++k) h[k + 1] = Arithmetic::prefix_step(h[k], w[k]);
  return h;
}

}  // namespace

Hash64::Entry Hash64::next_power(Entry power) { return power * static_cast<Entry>(HASH_BASE); }

Hash64::Entry Hash64::prefix_step(Entry h, char c) {
  return h * static_cast<Entry>(HASH_BASE) + static_cast<Entry>(char_value(c));
}

std::vector<Hash64::Entry> Hash64::prefix_hashes(std::string w) { return prefix_hashes_of<Hash64>(w); }

Hash64::Entry Hash64::substring_hash(std::span<const Entry> h, std::span<const Entry> powers, int l, int r) {
  return entry_at(h, r) - entry_at(h, l) * entry_at(powers, r - l);
}

HashMod::Entry HashMod::next_power(Entry power) {
  return static_cast<Entry>(static_cast<std::int64_t>(power) * HASH_BASE % HASH_MOD);
}

HashMod::Entry HashMod::prefix_step(Entry h, char c) {
  return static_cast<Entry>((static_cast<std::int64_t>(h) * HASH_BASE + char_value(c)) % HASH_MOD);
}

std::vector<HashMod::Entry> HashMod::prefix_hashes(std::string w) { return prefix_hashes_of<HashMod>(w); }

HashMod::Entry HashMod::substring_hash(std::span<const Entry> h, std::span<const Entry> powers, int l, int r) {
  const std::int64_t x = static_cast<std::int64_t>(entry_at(h, r)) -
                         static_cast<std::int64_t>(entry_at(h, l)) * entry_at(powers, r - l);
  const std::int64_t y = x % HASH_MOD;
  return static_cast<Entry>(y < 0 ? y + HASH_MOD : y);
}

}  // namespace cycpal
