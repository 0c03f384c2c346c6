// Longest common non-decreasing subsequence of two 0/1 sequences with at most
// 200000 zeros each: for every k, the ones after the k-th zero of each
// sequence, then the best k in one fixed scan.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "common_subsequence/checked_arithmetic.h"
#include "common_subsequence/sequence_input.h"
#include "platform/answer_forms.h"
#include "platform/invalid_instance.h"
#include "platform/stream_setup.h"

namespace {

constexpr int kMaxZeros = 200000;
constexpr std::int32_t kNoSuchZero = -1000000000;

using common_subsequence::checked_add;

// Row t belongs to sequence t (a, then b). Entry [t][0] is the sum of its
// values; entry [t][k] the sum from its k-th zero to the end, or kNoSuchZero.
std::array<std::array<std::int32_t, kMaxZeros + 1>, 2> ones_after_zeros;

// Holds a while row 0 is built, then b.
std::vector<int> sequence_buffer;
std::int32_t value_sum;
std::int32_t sequence_length;

void read_into_row(std::array<std::int32_t, kMaxZeros + 1>& row) {
  sequence_length = common_subsequence::read_length(INT32_MAX);
  value_sum = 0;
  sequence_buffer.resize(static_cast<std::size_t>(sequence_length));
  if (sequence_length <= 0) {
    row[0] = value_sum;
    return;
  }
  for (int& value : sequence_buffer) {
    value = common_subsequence::read_value();
    value_sum = checked_add(value_sum, value);
  }
  row[0] = value_sum;
  std::int32_t prefix_sum = 0;
  std::size_t zeros = 0;
  for (const int value : sequence_buffer) {
    if (value == 0) {
      if (zeros == kMaxZeros) platform::reject_instance("more than 200000 zeros in one sequence");
      ++zeros;
      row[zeros] = common_subsequence::checked_subtract(value_sum, prefix_sum);
    }
    prefix_sum = checked_add(prefix_sum, value);
  }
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
