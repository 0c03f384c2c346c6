#include "address_range/address_set.h"

namespace address_range {

AddressSet::AddressSet(std::size_t values) : slots_(slot_count(values), kEmpty) {}

void AddressSet::insert(std::uint64_t v) {
  if (v == kEmpty) {
    holds_empty_mark_ = true;
    return;
  }
  std::size_t i = home_slot(v, slots_.size());
  while (slots_[i] != kEmpty) {
    if (slots_[i] == v) return;
    i = next_slot(i);
  }
  slots_[i] = v;
}

void AddressSet::insert_all(const std::vector<std::uint64_t>& values) {
  // The home slots are scattered over the table, so each is fetched this
  // many insertions ahead, in time to have arrived and soon enough to be
  // still in the cache.
  constexpr std::size_t kAhead = 16;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i + kAhead < values.size()) __builtin_prefetch(&slots_[home_slot(values[i + kAhead], slots_.size())]);
    insert(values[i]);
  }
}

std::uint64_t AddressSet::count_between(std::uint64_t lo, std::uint64_t hi) const {
  // One unsigned comparison tests both bounds; no branch on the slots, whose
  // emptiness follows no pattern.
  const std::uint64_t width = hi - lo;
  std::uint64_t count = holds_empty_mark_ && kEmpty - lo <= width ? 1 : 0;
  for (const std::uint64_t v : slots_) count += static_cast<std::uint64_t>((v != kEmpty) & (v - lo <= width));
  return count;
}

}  // namespace address_range
