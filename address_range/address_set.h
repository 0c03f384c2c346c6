#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

// The set of used addresses behind the hash-set scans: open addressing with
// linear probing in one flat array of values. The values are kept in that
// array as they arrive and the table is then built in place over them, so
// that the arrivals and the table never stand side by side.
namespace address_range {

// Slots for a table of `values` values: half as many again, so that a third
// of them or more stay empty and probe runs stay short, and at least one, so
// that every probe meets an empty slot. Precondition: values < 2^31, which
// keeps the count below 2^32.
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

// The slot after i among `slots` slots: probe runs wrap past the last slot
// to the first.
inline std::size_t next_slot(std::size_t i, std::size_t slots) { return i + 1 == slots ? 0 : i + 1; }

class AddressSet {
 public:
  // The set of the values that `count` calls of next() give, a value given
  // several times held once. Room is taken as the values arrive, never for
  // ones that do not come: an exception from next() leaves with no more
  // storage than the values before it took. Precondition: count < 2^31.
  template <class Next>
  static AddressSet of_arrivals(std::size_t count, Next next) {
    AddressSet set;
    for (std::size_t i = 0; i < count; ++i) set.keep_arrival(next(), count);
    set.build_table();
    return set;
  }

  bool contains(std::uint64_t v) const {
    if (v == kEmpty) return holds_empty_mark_;
    for (std::size_t i = home_slot(v, slots_);; i = next_slot(i, slots_)) {
      if (values_.get()[i] == v) return true;
      if (values_.get()[i] == kEmpty) return false;
    }
  }

  // The number of values v in the set with lo <= v <= hi, by a walk over
  // all of them. Precondition: lo <= hi.
  std::uint64_t count_between(std::uint64_t lo, std::uint64_t hi) const;

  // Marks a free slot, so the address 0 itself is held by a flag instead.
  static constexpr std::uint64_t kEmpty = 0;

 private:
  struct Release {
    void operator()(std::uint64_t* p) const { std::free(p); }
  };

  AddressSet() = default;

  // Appends v to the arrivals, kEmpty aside, which only sets the flag.
  // Precondition: the table is not built; at most `count` arrivals in all.
  void keep_arrival(std::uint64_t v, std::size_t count) {
    if (v == kEmpty) {
      holds_empty_mark_ = true;
      return;
    }
    if (kept_ == room_) grow_room(count);
    values_.get()[kept_++] = v;
  }

  // Doubles the room for arrivals, never beyond `count`.
  void grow_room(std::size_t count);

  // Gives the array `slots` entries, keeping the first ones.
  void resize_array(std::size_t slots);

  // Turns the kept arrivals into the table of their distinct values.
  void build_table();

  // Grown with realloc, which for large arrays moves pages instead of
  // copying values, so growing never holds the old and the new array at once.
  std::unique_ptr<std::uint64_t, Release> values_;
  std::size_t kept_ = 0;   // arrivals held, before the table is built
  std::size_t room_ = 0;   // entries of the array, before the table is built
  std::size_t slots_ = 0;  // entries of the array, once the table is built
  bool holds_empty_mark_ = false;
};

}  // namespace address_range
