// Longest common non-decreasing subsequence of two 0/1 sequences of at most
// 5000 values, by a table with a zero state and a one state per prefix pair.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "common_subsequence/sequence_input.h"
#include "platform/answer_forms.h"
#include "platform/stream_setup.h"

namespace {

constexpr int kMaxLength = 5000;

std::vector<int> a;
std::vector<int> b;

// Entry 0: the longest common subsequence of zeros only; entry 1: zeros then
// at least one one. Entries never exceed 5000, so 16 bits hold them.
using StatePair = std::array<std::int16_t, 2>;

// Zero at start; row 0 and column 0 are never written.
std::array<std::array<StatePair, kMaxLength + 1>, kMaxLength + 1> pair_best;

std::int16_t plus(std::int16_t entry, std::int16_t step) { return static_cast<std::int16_t>(entry + step); }

// Requires a.size() <= 5000 and b.size() <= 5000.
std::int16_t longest_common_nondecreasing() {
  const std::size_t n = a.size();
  const std::size_t m = b.size();
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      const int a_i = a[i - 1];
      const bool equal = a_i == b[j - 1];
      const auto z = static_cast<std::int16_t>(equal && a_i == 0 ? 1 : 0);
      const auto o = static_cast<std::int16_t>(equal && a_i == 1 ? 1 : 0);
      const StatePair& left = pair_best[i][j - 1];
      const StatePair& up = pair_best[i - 1][j];
      const StatePair& diagonal = pair_best[i - 1][j - 1];
      StatePair& cell = pair_best[i][j];
      cell[0] = std::max({left[0], up[0], plus(diagonal[0], z)});
      cell[1] = std::max({plus(std::max(diagonal[0], diagonal[1]), o), left[1], up[1]});
    }
  }
  const StatePair& last = pair_best[n][m];
  return std::max(last[0], last[1]);
}

}  // namespace

int main() {
  platform::use_unsynchronised_streams();
  common_subsequence::read_sequence_into(a, kMaxLength);
  common_subsequence::read_sequence_into(b, kMaxLength);
  platform::write_bare_form(longest_common_nondecreasing());
  return 0;
}
