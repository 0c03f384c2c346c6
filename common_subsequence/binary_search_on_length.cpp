#include "common_subsequence/binary_search_on_length.h"

#include <algorithm>

#include "common_subsequence/checked_arithmetic.h"
#include "common_subsequence/sequence_input.h"
#include "platform/answer_forms.h"

namespace common_subsequence {
namespace {

// Keeps the table sizes n + 1 and the search bound min(n, m) + 1 in 32 bits.
constexpr int kMaxLength = INT32_MAX - 1;

// Element i: the sum of sequence[i..]; the last element is 0.
std::vector<int> suffix_sums(const std::vector<int>& sequence) {
  std::vector<int> suffix(sequence.size() + 1);
  for (std::size_t i = sequence.size(); i-- > 0;) suffix[i] = checked_add(sequence[i], suffix[i + 1]);
  return suffix;
}

// Element l >= 1: the greatest suffix sum after a prefix holding exactly l
// zeros, -1 when there is none. Element 0 as `empty_prefix` says.
std::vector<int> ones_after(const std::vector<int>& sequence, const std::vector<int>& suffix,
                            EmptyPrefix empty_prefix) {
  std::vector<int> table(sequence.size() + 1, -1);
  if (empty_prefix == EmptyPrefix::counted) table[0] = std::max(table[0], suffix[0]);
  std::size_t zeros = 0;
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    if (sequence[i] == 0) ++zeros;
    table[zeros] = std::max(table[zeros], suffix[i + 1]);
  }
  return table;
}

// Some l in 0..length (so within both tables) has l zeros and then
// length - l ones in both sequences.
bool reachable(std::int32_t length, const std::vector<int>& ones_after_a, const std::vector<int>& ones_after_b) {
  for (std::int32_t l = 0; l <= length; ++l) {
    const auto at = static_cast<std::size_t>(l);
    if (ones_after_a[at] >= length - l && ones_after_b[at] >= length - l) return true;
  }
  return false;
}

}  // namespace

std::int32_t longest_by_length_search(const std::vector<int>& a, const std::vector<int>& b,
                                      EmptyPrefix empty_prefix) {
  const std::vector<int> suffix_a = suffix_sums(a);
  const std::vector<int> suffix_b = suffix_sums(b);
  const std::vector<int> ones_after_a = ones_after(a, suffix_a, empty_prefix);
  const std::vector<int> ones_after_b = ones_after(b, suffix_b, empty_prefix);
  std::int32_t lo = 0;
  std::int32_t hi = static_cast<std::int32_t>(std::min(a.size(), b.size())) + 1;
  while (hi - lo > 1) {
    // (lo + hi) / 2 for 0 <= lo < hi, without forming the sum.
    const std::int32_t mid = lo + (hi - lo) / 2;
    if (reachable(mid, ones_after_a, ones_after_b)) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return lo;
}

void answer_by_length_search(EmptyPrefix empty_prefix) {
  const std::vector<int> a = read_sequence(kMaxLength);
  const std::vector<int> b = read_sequence(kMaxLength);
  platform::write_endl_form(longest_by_length_search(a, b, empty_prefix));
}

}  // namespace common_subsequence
