// Longest common non-decreasing subsequence by trying every subsequence of a
// against every subsequence of b; exact for any values up to 30 elements.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "common_subsequence/sequence_input.h"
#include "platform/answer_forms.h"
#include "platform/stream_setup.h"

namespace {

// A length of 31 still forms a (negative) mask count and so answers 0; from
// 32 on the shift leaves the 32-bit mask.
constexpr int kMaxLength = 31;

std::vector<int> a;
std::vector<int> b;

// 1 << length as a signed 32-bit value: negative for a length of 31.
std::int32_t mask_count(int length) {
  return static_cast<std::int32_t>(std::uint32_t{1} << static_cast<unsigned>(length));
}

std::vector<int> pick(const std::vector<int>& sequence, std::int32_t mask) {
  std::vector<int> picked;
  for (std::size_t k = 0; k < sequence.size(); ++k) {
    if ((mask >> k) & 1) picked.push_back(sequence[k]);
  }
  return picked;
}

// Equal picks that do not decrease; picks of different lengths never pass.
bool is_common_nondecreasing(const std::vector<int>& pick_a, const std::vector<int>& pick_b) {
  if (pick_a.size() != pick_b.size()) return false;
  if (pick_a.empty()) return true;
  if (pick_a[0] != pick_b[0]) return false;
  for (std::size_t t = 1; t < pick_a.size(); ++t) {
    if (pick_a[t] != pick_b[t] || pick_a[t] < pick_a[t - 1]) return false;
  }
  return true;
}

// Requires a.size() and b.size() at most 31.
std::int32_t longest_common_nondecreasing() {
  std::int32_t best = 0;
  const std::int32_t masks_a = mask_count(static_cast<int>(a.size()));
  const std::int32_t masks_b = mask_count(static_cast<int>(b.size()));
  for (std::int32_t mask_a = 0; mask_a < masks_a; ++mask_a) {
    for (std::int32_t mask_b = 0; mask_b < masks_b; ++mask_b) {
      const std::vector<int> pick_a = pick(a, mask_a);
      const std::vector<int> pick_b = pick(b, mask_b);
      if (is_common_nondecreasing(pick_a, pick_b)) {
        best = std::max(best, static_cast<std::int32_t>(pick_a.size()));
      }
    }
  }
  return best;
}

}  // namespace

int main() {
  platform::use_plain_streams();
  common_subsequence::read_sequence_into(a, kMaxLength);
  common_subsequence::read_sequence_into(b, kMaxLength);
  platform::write_bare_form(longest_common_nondecreasing());
  return 0;
}
