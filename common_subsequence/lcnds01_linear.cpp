// Longest common non-decreasing subsequence of two 0/1 sequences with at most
// 200000 zeros each: for every k, the ones after the k-th zero of each
// sequence, then the best k in one fixed scan.
#include <algorithm>
#include <array>
#include <cstdint>

#include "common_subsequence/checked_arithmetic.h"
#include "common_subsequence/sequence_input.h"
#include "platform/answer_forms.h"
#include "platform/invalid_instance.h"
#include "platform/stream_setup.h"

namespace {

constexpr int kMaxZeros = 200000;
constexpr std::int32_t kNoSuchZero = -1000000000;

using common_subsequence::checked_add;
using Row = std::array<std::int32_t, kMaxZeros + 1>;

// Row t belongs to sequence t (a, then b). Entry [t][0] is the sum of its
// values; entry [t][k] the sum from its k-th zero to the end, or kNoSuchZero.
std::array<Row, 2> ones_after_zeros;

// The row is filled while the values arrive, so no value is kept: entry k
// first takes the sum of the values before the k-th zero, and once the
// whole sum is known becomes the sum from that zero on. The refusals come
// in the order of a pass over the kept values: a bad token or a running sum
// beyond 32 bits while reading, then zero by zero a difference beyond 32
// bits, then the 200001st zero.
void read_into_row(Row& row) {
  const int length = common_subsequence::read_length(INT32_MAX);
  std::int32_t value_sum = 0;
  std::int64_t zeros = 0;
  for (int k = 0; k < length; ++k) {
    const int value = common_subsequence::read_value();
    if (value == 0) {
      ++zeros;
      if (zeros <= kMaxZeros) row[static_cast<std::size_t>(zeros)] = value_sum;
    }
    value_sum = checked_add(value_sum, value);
  }
  row[0] = value_sum;
  const auto filled = static_cast<std::size_t>(std::min<std::int64_t>(zeros, kMaxZeros));
  for (std::size_t k = 1; k <= filled; ++k) row[k] = common_subsequence::checked_subtract(value_sum, row[k]);
  if (zeros > kMaxZeros) platform::reject_instance("more than 200000 zeros in one sequence");
}

std::int32_t best_zero_count() {
  std::int32_t best = 0;
  for (std::size_t k = 0; k <= kMaxZeros; ++k) {
    const std::int32_t x =
        checked_add(static_cast<std::int32_t>(k), std::min(ones_after_zeros[0][k], ones_after_zeros[1][k]));
    best = std::max(best, x);
  }
  return best;
}

}  // namespace

int main() {
  platform::use_unsynchronised_streams();
  for (auto& row : ones_after_zeros) row.fill(kNoSuchZero);
  for (auto& row : ones_after_zeros) read_into_row(row);
  platform::write_bare_form(best_zero_count());
  return 0;
}
