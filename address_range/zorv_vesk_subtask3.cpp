// zorv_sorted for the subtask where a and b, addresses of x groups, differ
// in their last three groups at most.
#include <cstdint>
#include <vector>

#include "address_range/address_input.h"
#include "address_range/answer_line.h"
#include "address_range/block_check.h"
#include "address_range/sorted_gap.h"
#include "platform/assert_handler.h"
#include "platform/stream_setup.h"

int main() {
  platform::use_plain_streams();
  const address_range::CountAndX header = address_range::read_count_and_x();
  const std::vector<std::uint64_t> used = address_range::read_used_addresses(header.n);
  const address_range::AddressRange range = address_range::read_range();
  // A call rather than assert(): the check holds in every build, and its
  // report names the line that is fixed for it.
  if (!address_range::within_one_block(header.x, 3, range.ea, range.eb)) {
    platform::_assert("x <= 3 || ea / p == eb / p", "zorv_vesk_subtask3", 43);
  }
  address_range::write_line_answer(address_range::sorted_gap_search(used, range.ea, range.eb));
  return 0;
}
