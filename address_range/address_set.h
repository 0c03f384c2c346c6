#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The set of used addresses behind the hash-set scans: open addressing with
// linear probing in one flat array of values, sized once for all the values
// it will be given.
namespace address_range {

// Slots for a set given up to `values` values: half as many again, so that a
// third of them or more stay empty and probe runs stay short, and at least
// one, so that every probe meets an empty slot. Precondition: values < 2^31,
// which keeps the count below 2^32.
inline std::size_t slot_count(std::size_t values) { return values + values / 2 + 1; }

// The slot at which the probe for v starts, among `slots` slots: the high 32
// bits of a multiplicative hash scaled to [0, slots) by a multiply and a
// shift, so that the slot count need not be a power of two.
// Precondition: 0 < slots < 2^32.
inline std::size_t home_slot(std::uint64_t v, std::size_t slots) {
  // 2^64 divided by the golden ratio, made odd: consecutive values land far
  // apart, and every bit of v reaches the high half.
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15;
  const std::uint64_t high = (v * kMultiplier) >> 32;
  return static_cast<std::size_t>((high * slots) >> 32);
}

class AddressSet {
 public:
  // An empty set with room for `values` distinct values.
  // Precondition: values < 2^31.
  explicit AddressSet(std::size_t values);

  // Adds v; a value already present leaves the set as it is.
  // Precondition: fewer distinct values than the room the set was made with
  // are present, v aside.
  void insert(std::uint64_t v);

  bool contains(std::uint64_t v) const {
    if (v == kEmpty) return holds_empty_mark_;
    for (std::size_t i = home_slot(v, slots_.size());; i = next_slot(i)) {
      if (slots_[i] == v) return true;
      if (slots_[i] == kEmpty) return false;
    }
  }

  // The number of values v in the set with lo <= v <= hi, by a walk over
  // all of them. Precondition: lo <= hi.
  std::uint64_t count_between(std::uint64_t lo, std::uint64_t hi) const;

  // Inserts every value of `values`, a value given several times once.
  // Precondition: as for insert, for all of them together.
  void insert_all(const std::vector<std::uint64_t>& values);

 private:
  // Marks a free slot, so the address 0 itself is held by the flag instead.
  static constexpr std::uint64_t kEmpty = 0;

  // Probes run past the last slot on to the first.
  std::size_t next_slot(std::size_t i) const { return i + 1 == slots_.size() ? 0 : i + 1; }

  std::vector<std::uint64_t> slots_;
  bool holds_empty_mark_ = false;
};

}  // namespace address_range
