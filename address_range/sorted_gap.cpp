/*
 * Answers large ranges by counting alone and small ones by sorting the used entries between two
 * sentinels, so gaps at either edge need no separate test.
 */
#include "address_range/sorted_gap.h"

#include <algorithm>

namespace address_range {
namespace {

// Holds the sentinels -1 (below address 0) and 2^64 (above 2^64 - 1) exactly.
__extension__ typedef __int128 WideAddress;

}  // namespace

RangeAnswer sorted_gap_search(const std::vector<std::uint64_t>& used, std::uint64_t ea, std::uint64_t eb) {
  const std::uint64_t S = eb - ea + 1;
  if (S > RANGE_LIMIT) {
    std::int32_t k = 0;
    for (const std::uint64_t v : used) {
      if (ea <= v && v <= eb) ++k;
    }
    return S - 2 - static_cast<std::uint64_t>(k);
  }
  std::vector<WideAddress> inRange;
  for (const std::uint64_t v : used) {
    if (ea <= v && v <= eb) inRange.push_back(v);
  }
  inRange.push_back(WideAddress{ea} - 1);
  inRange.push_back(WideAddress{eb} + 1);
  std::sort(inRange.begin(), inRange.end());
  for (std::size_t i = 1; i < inRange.size(); ++i) {
    // The size includes both sentinels, which supplies the minus two: for [10, 14] with 12 used,
    // 12 - 9 exceeds 2 and the result is 5 - 3 = 2.
    if (inRange[i] - inRange[i - 1] > 2) return S - static_cast<std::uint64_t>(inRange.size());
  }
  return std::nullopt;
}

}  // namespace address_range
