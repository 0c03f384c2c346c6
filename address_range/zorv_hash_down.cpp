// Free address range by a walk down the range against a hash set of the used
// addresses, to the first two adjacent free addresses.
#include <cstdint>

#include "address_range/answer_line.h"
#include "address_range/hash_walk.h"
#include "platform/stream_setup.h"

namespace {

// Pairs k, k + 1 for k = eb - 1 down to ea, k + 1 tested first. Within
// 2j + 1 steps, j the used addresses in the range, since no pair passed is
// free. Precondition: ea < eb, so that nothing wraps.
bool free_pair_downward(const address_range::UsedSet& usedSet, std::uint64_t ea, std::uint64_t eb) {
  for (std::uint64_t k = eb - 1;; --k) {
    if (!usedSet.contains(k + 1) && !usedSet.contains(k)) return true;
    if (k == ea) return false;
  }
}

}  // namespace

int main() {
  platform::use_plain_streams();
  address_range::write_line_answer(address_range::read_and_walk(free_pair_downward));
  return 0;
}
