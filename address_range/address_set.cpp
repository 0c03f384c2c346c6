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

void AddressSet::prefetch(std::uint64_t v) const {
  __builtin_prefetch(&slots_[home_slot(v, slots_.size())]);
}

AddressSet set_of(const std::vector<std::uint64_t>& values) {
  // Far enough ahead that the slot has arrived by the time its insertion
  // comes, near enough that it is still in the cache.
  constexpr std::size_t kAhead = 16;
  AddressSet set(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i + kAhead < values.size()) set.prefetch(values[i + kAhead]);
    set.insert(values[i]);
  }
  return set;
}

}  // namespace address_range
