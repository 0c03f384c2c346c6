#pragma once

#include <cstdint>
#include <vector>

#include "address_range/answer_line.h"

namespace address_range {

// Above this many addresses in the range only the count is made.
inline constexpr std::uint64_t RANGE_LIMIT = 300000;

// The answer of zorv_sorted for the used addresses `used` and the range
// [ea, eb]. With S = eb - ea + 1 modulo 2^64: S above RANGE_LIMIT gives
// S - 2 - (entries in the range) without an adjacency test; otherwise the
// entries of the range are sorted between the sentinels ea - 1 and eb + 1
// and a gap of more than 2 gives S - 2 - (entries in the range). Every
// entry counts, repeated ones too.
RangeAnswer sorted_gap_search(const std::vector<std::uint64_t>& used, std::uint64_t ea, std::uint64_t eb);

}  // namespace address_range
