#pragma once

#include <cstdint>

#include "address_range/address_set.h"
#include "address_range/answer_line.h"

// The hash-set scans: the distinct used addresses in a set, and the range
// walked against it from one end to the first two adjacent free addresses.
namespace address_range {

using UsedSet = AddressSet;

// Whether some two adjacent addresses of [ea, eb] are both absent from
// usedSet, found by a walk from one end. Precondition: ea < eb.
using FreePairWalk = bool (*)(const UsedSet& usedSet, std::uint64_t ea, std::uint64_t eb);

// Reads the instance (n and x, the used addresses into the set, a and b) and
// gives its exact answer, the free pair looked for by `walk`: -1 for a range
// of fewer than two addresses, else eb - ea - 1 - (distinct used addresses in
// the range, counted over the whole set) when the walk finds a pair. A
// negative n reads no used address.
RangeAnswer read_and_walk(FreePairWalk walk);

}  // namespace address_range
