// Free address range by a sorted gap search with tests at both ends of the
// range instead of sentinels; a range with eb - ea above RANGE_LIMIT is only
// counted.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "address_range/address_input.h"
#include "address_range/answer_line.h"
#include "address_range/sorted_gap.h"
#include "platform/stream_setup.h"

namespace {

// Counts every entry of `used` in [ea, eb], repeated ones too.
address_range::RangeAnswer edge_gap_search(const std::vector<std::uint64_t>& used, std::uint64_t ea,
                                           std::uint64_t eb) {
  const std::uint64_t D = eb - ea;
  if (D > address_range::RANGE_LIMIT) {
    std::uint64_t g = 0;
    for (const std::uint64_t v : used) {
      if (ea <= v && v <= eb) ++g;
    }
    return D - 1 - g;
  }
  if (D == 0) return std::nullopt;
  std::vector<std::uint64_t> inside;
  for (const std::uint64_t v : used) {
    if (ea <= v && v <= eb) inside.push_back(v);
  }
  std::sort(inside.begin(), inside.end());
  bool pairFound = inside.empty();
  if (!pairFound) {
    // inside is not empty, so ea <= eb, and D >= 1: ea + 1 and eb - 1 do not wrap.
    pairFound = inside.front() > ea + 1 || inside.back() < eb - 1;
    for (std::size_t i = 1; i < inside.size(); ++i) {
      if (inside[i] - inside[i - 1] > 2) pairFound = true;
    }
  }
  if (!pairFound) return std::nullopt;
  return D - 1 - static_cast<std::uint64_t>(inside.size());
}

}  // namespace

int main() {
  platform::use_plain_streams();
  const address_range::CountAndX header = address_range::read_count_and_x();
  const std::vector<std::uint64_t> used = address_range::read_used_addresses(header.n);
  const address_range::AddressRange range = address_range::read_range();
  address_range::write_line_answer(edge_gap_search(used, range.ea, range.eb));
  return 0;
}
