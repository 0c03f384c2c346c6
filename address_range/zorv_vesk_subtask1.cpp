// zorv_sorted for the subtask with x = 1 and at most 256 used addresses.
#include <cstdint>
#include <vector>

#include "address_range/address_input.h"
#include "address_range/answer_line.h"
#include "address_range/sorted_gap.h"
#include "platform/assert_handler.h"
#include "platform/stream_setup.h"

int main() {
  platform::use_plain_streams();
  const address_range::CountAndX header = address_range::read_count_and_x();
  const std::int32_t n = header.n;
  const std::int32_t x = header.x;
  // A call rather than assert(): the check holds in every build, and its
  // report names the line that is fixed for it.
  if (!(x == 1 && n <= 256)) platform::_assert("x == 1 && n <= 256", "zorv_vesk_subtask1", 33);
  const std::vector<std::uint64_t> used = address_range::read_used_addresses(n);
  const address_range::AddressRange range = address_range::read_range();
  address_range::write_line_answer(address_range::sorted_gap_search(used, range.ea, range.eb));
  return 0;
}
