#include "address_range/address_set.h"

#include <algorithm>
#include <array>
#include <new>
#include <vector>

namespace address_range {
namespace {

// The table built over an array whose first `arrived` slots hold arrivals
// and whose other slots are empty. A slot below `arrived` that the table has
// not claimed is empty when it holds kEmpty and holds an arrival otherwise;
// the table treats such a slot as free, so the arrivals give way to it one
// by one and every arrival is placed exactly once.
class InPlaceBuild {
 public:
  InPlaceBuild(std::uint64_t* slots, std::size_t count, std::size_t arrived)
      : slots_(slots), count_(count), arrived_(arrived), claimed_((arrived + 63) / 64, 0) {}

  void run() {
    // The home slots are scattered over the table, so each value waits in
    // this ring while its slot is fetched, long enough for it to arrive and
    // not so long that it leaves the cache again.
    constexpr std::size_t kAhead = 16;
    std::array<std::uint64_t, kAhead> waiting{};
    std::size_t first = 0;
    std::size_t queued = 0;
    const auto enqueue = [&](std::uint64_t v) {
      __builtin_prefetch(&slots_[home_slot(v, count_)], 1);
      waiting[(first + queued) % kAhead] = v;
      ++queued;
    };
    std::size_t next = 0;
    for (;;) {
      for (; queued < kAhead && next < arrived_; ++next) {
        const std::uint64_t v = slots_[next];
        if (v == AddressSet::kEmpty || is_claimed(next)) continue;
        slots_[next] = AddressSet::kEmpty;
        enqueue(v);
      }
      if (queued == 0) return;
      const std::uint64_t v = waiting[first];
      first = (first + 1) % kAhead;
      --queued;
      const std::uint64_t displaced = place(v);
      if (displaced != AddressSet::kEmpty) enqueue(displaced);
    }
  }

 private:
  bool is_claimed(std::size_t i) const { return i >= arrived_ || ((claimed_[i / 64] >> (i % 64)) & 1) != 0; }

  void claim(std::size_t i, std::uint64_t v) {
    slots_[i] = v;
    if (i < arrived_) claimed_[i / 64] |= std::uint64_t{1} << (i % 64);
  }

  // Puts v into the table unless it is there: at the first slot of its probe
  // run that the table has not claimed. Gives back the arrival that slot
  // held, or kEmpty when it held none or held v itself.
  std::uint64_t place(std::uint64_t v) {
    for (std::size_t i = home_slot(v, count_);; i = next_slot(i, count_)) {
      const std::uint64_t held = slots_[i];
      if (held != AddressSet::kEmpty && is_claimed(i)) {
        if (held == v) return AddressSet::kEmpty;
        continue;
      }
      claim(i, v);
      return held == v ? AddressSet::kEmpty : held;
    }
  }

  std::uint64_t* slots_;
  std::size_t count_;
  std::size_t arrived_;
  std::vector<std::uint64_t> claimed_;  // one bit a slot below arrived_
};

}  // namespace

void AddressSet::grow_room(std::size_t count) {
  constexpr std::size_t kFirstRoom = 4096;
  const std::size_t room = std::min(count, room_ == 0 ? kFirstRoom : 2 * room_);
  resize_array(room);
  room_ = room;
}

void AddressSet::resize_array(std::size_t slots) {
  void* const grown = std::realloc(values_.get(), slots * sizeof(std::uint64_t));
  if (grown == nullptr) throw std::bad_alloc();
  static_cast<void>(values_.release());
  values_.reset(static_cast<std::uint64_t*>(grown));
}

void AddressSet::build_table() {
  const std::size_t arrived = kept_;
  slots_ = slot_count(arrived);
  resize_array(slots_);
  std::fill(values_.get() + arrived, values_.get() + slots_, kEmpty);
  InPlaceBuild(values_.get(), slots_, arrived).run();
}

std::uint64_t AddressSet::count_between(std::uint64_t lo, std::uint64_t hi) const {
  // One unsigned comparison tests both bounds; no branch on the slots, whose
  // emptiness follows no pattern.
  const std::uint64_t width = hi - lo;
  std::uint64_t count = holds_empty_mark_ && kEmpty - lo <= width ? 1 : 0;
  for (const std::uint64_t* v = values_.get(); v != values_.get() + slots_; ++v) {
    count += static_cast<std::uint64_t>((*v != kEmpty) & (*v - lo <= width));
  }
  return count;
}

}  // namespace address_range
