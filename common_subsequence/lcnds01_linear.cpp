// Longest common non-decreasing subsequence of two 0/1 sequences with at most
// 200000 zeros each: for every k, the ones after the k-th zero of each
// sequence, then the best k in one scan.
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

using common_subsequence::checked_add;
using Row = std::array<std::int32_t, kMaxZeros + 1>;

// Row t belongs to sequence t (a, then b). Entry [t][0] is the sum of its
// values; entry [t][k] the sum from its k-th zero to the end. Where sequence
// t has fewer than k zeros the entry would be the sentinel -1000000000, and
// k plus the smaller entry is negative there, so that position never raises
// the best count: such entries are neither written nor read.
std::array<Row, 2> ones_after_zeros;

// The row is filled while the values arrive, so no value is kept: entry k
// first takes the sum of the values before the k-th zero, and once the
// whole sum is known becomes the sum from that zero on. The refusals come
// in the order of a pass over the kept values: a bad token or a running sum
// beyond 32 bits while reading, then zero by zero a difference beyond 32
// bits, then the 200001st zero. Returns the zeros, at most 200000.
std::size_t read_into_row(Row& row) {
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
  return filled;
}

// The best k + min(entry [0][k], entry [1][k]) over the positions where both
// rows hold an entry (the others never raise it), with 0 to start.
std::int32_t best_zero_count(std::size_t common_zeros) {
  std::int32_t best = 0;
  for (std::size_t k = 0; k <= common_zeros; ++k) {
    const std::int32_t x =
        checked_add(static_cast<std::int32_t>(k), std::min(ones_after_zeros[0][k], ones_after_zeros[1][k]));
    best = std::max(best, x);
  }
  return best;
}

}  // namespace

int main() {
  platform::use_unsynchronised_streams();
  const std::size_t zeros_a = read_into_row(ones_after_zeros[0]);
  const std::size_t zeros_b = read_into_row(ones_after_zeros[1]);
  platform::write_bare_form(best_zero_count(std::min(zeros_a, zeros_b)));
  return 0;
}
