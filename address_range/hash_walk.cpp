/*
 * Reads one instance in input order, then lets the caller's walk decide whether the count stands.
 */
#include "address_range/hash_walk.h"

#include <cstddef>

#include "address_range/address_input.h"

namespace address_range {

RangeAnswer read_and_walk(FreePairWalk walk) {
  const CountAndX header = read_count_and_x();
  const std::size_t count = header.n < 0 ? 0 : static_cast<std::size_t>(header.n);
  const UsedSet usedSet = UsedSet::of_arrivals(count, read_address_value);
  const AddressRange range = read_range();
  const std::uint64_t ea = range.ea;
  const std::uint64_t eb = range.eb;
  // The count and the walk below both rely on ea < eb.
  if (ea >= eb) return std::nullopt;
  const std::uint64_t j = usedSet.count_between(ea, eb);
  if (!walk(usedSet, ea, eb)) return std::nullopt;
  // With ea = 10, eb = 14 and only 12 used: 4 - 1 - 1 = 2.
  return eb - ea - 1 - j;
}

}  // namespace address_range
