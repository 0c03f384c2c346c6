// Free address range by a walk up the range against a hash set of the used
// addresses, to the first two adjacent free addresses.
#include <cstdint>

#include "address_range/answer_line.h"
#include "address_range/hash_walk.h"
#include "platform/stream_setup.h"

namespace {

// Pairs k - 1, k for k = ea + 1 up to eb, k - 1 tested first. Within 2j + 1
// steps, j the used addresses in the range, since no pair passed is free.
// Precondition: ea < eb, so that nothing wraps.
bool free_pair_upward(const address_range::UsedSet& usedSet, std::uint64_t ea, std::uint64_t eb) {
  for (std::uint64_t k = ea + 1;; ++k) {
    if (!usedSet.contains(k - 1) && !usedSet.contains(k)) return true;
    if (k == eb) return false;
  }
}

}  // namespace

int main() {
  platform::use_plain_streams();
  address_range::write_line_answer(address_range::read_and_walk(free_pair_upward));
  return 0;
}
