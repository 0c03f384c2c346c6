/*
 * Reads one instance in input order, counts the distinct used addresses in range, then lets the
 * supplied walk decide whether that count yields an answer.
 */
#include "address_range/hash_walk.h"

#include "address_range/address_input.h"

namespace address_range {

RangeAnswer read_and_walk(FreePairWalk walk) {
  const CountAndX header = read_count_and_x();
  UsedSet usedSet;
  for (std::int32_t i = 0; i < header.n; ++i) usedSet.insert(read_address_value());
  const AddressRange range = read_range();
  const std::uint64_t ea = range.ea;
  const std::uint64_t eb = range.eb;
  std::uint64_t j = 0;
  for (const std::uint64_t v : usedSet) {
    if (ea <= v && v <= eb) ++j;
  }
  // Keeps the walk's precondition ea < eb.
  if (ea >= eb) return std::nullopt;
  if (!walk(usedSet, ea, eb)) return std::nullopt;
  // The free pair found keeps j at most eb - ea - 1, so this cannot wrap.
  return eb - ea - 1 - j;
}

}  // namespace address_range
