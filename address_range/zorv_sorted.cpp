// Free address range by a sorted gap search between sentinels; a range of
// more than RANGE_LIMIT addresses is only counted.
#include <cstdint>
#include <vector>

#include "address_range/address_input.h"
#include "address_range/answer_line.h"
#include "address_range/sorted_gap.h"
#include "platform/stream_setup.h"

int main() {
  platform::use_plain_streams();
  const address_range::CountAndX header = address_range::read_count_and_x();
  const std::vector<std::uint64_t> used = address_range::read_used_addresses(header.n);
  const address_range::AddressRange range = address_range::read_range();
  address_range::write_line_answer(address_range::sorted_gap_search(used, range.ea, range.eb));
  return 0;
}
