#include "address_range/hash_walk.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "address_range/address_input.h"

namespace address_range {
namespace {

// The used addresses in input order, none for a negative n. Room is taken as
// they arrive, doubling but never beyond n entries: a short input holds only
// what came, and a complete one leaves no slack beside the set built from it.
std::vector<std::uint64_t> read_arrived_addresses(std::int32_t n) {
  const std::size_t count = n < 0 ? 0 : static_cast<std::size_t>(n);
  constexpr std::size_t kFirstRoom = 4096;
  std::vector<std::uint64_t> arrived;
  arrived.reserve(std::min(count, kFirstRoom));
  for (std::size_t i = 0; i < count; ++i) {
    if (arrived.size() == arrived.capacity()) arrived.reserve(std::min(count, 2 * arrived.size()));
    arrived.push_back(read_address_value());
  }
  return arrived;
}

}  // namespace

RangeAnswer read_and_walk(FreePairWalk walk) {
  const CountAndX header = read_count_and_x();
  // The list is given back once the set holds its values, before a and b.
  UsedSet usedSet = [&] {
    const std::vector<std::uint64_t> arrived = read_arrived_addresses(header.n);
    UsedSet set(arrived.size());
    set.insert_all(arrived);
    return set;
  }();
  const AddressRange range = read_range();
  const std::uint64_t ea = range.ea;
  const std::uint64_t eb = range.eb;
  if (ea >= eb) return std::nullopt;
  const std::uint64_t j = usedSet.count_between(ea, eb);
  if (!walk(usedSet, ea, eb)) return std::nullopt;
  return eb - ea - 1 - j;
}

}  // namespace address_range
