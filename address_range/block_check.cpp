#include "address_range/block_check.h"

namespace address_range {

bool within_one_block(std::int32_t x, std::int32_t free_groups, std::uint64_t ea, std::uint64_t eb) {
  if (x <= free_groups) return true;
  const std::int32_t shifts = x - free_groups;
  // Eight shifts by 8 bits clear p; a huge x is not shifted one step at a time.
  if (shifts >= 8) return false;
  const std::uint64_t p = std::uint64_t{1} << (8 * shifts);
  return ea / p == eb / p;
}

}  // namespace address_range
