// Longest common non-decreasing subsequence of any two sequences shorter than
// 5000, by a table over prefix pairs with a scan of all shorter prefixes of a.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "common_subsequence/sequence_input.h"
#include "platform/answer_forms.h"
#include "platform/stream_setup.h"

namespace {

constexpr int kTableSize = 5000;

std::vector<int> a;
std::vector<int> b;

// end_best[i][j]: the longest common non-decreasing subsequence of a_1..a_i
// and b_1..b_j that ends with a_i; row 0 and column 0 stay 0. Zero at start
// and never cleared, since one run writes each entry at most once.
std::array<std::array<std::int32_t, kTableSize>, kTableSize> end_best;

// The larger of end_best[k][column] + 1 over k = 0 (a_i alone) and every
// row 0 < k < i with a_k <= a_i. Two running maxima, one per parity of k,
// halve the dependency chain of the scan, its cost when all values are equal.
std::int32_t longest_extension(std::size_t i, int a_i, std::size_t column) {
  std::int32_t even_rows = end_best[0][column];
  std::int32_t odd_rows = 0;
  std::size_t k = 1;
  for (; k + 1 < i; k += 2) {
    if (a[k - 1] <= a_i) odd_rows = std::max(odd_rows, end_best[k][column]);
    if (a[k] <= a_i) even_rows = std::max(even_rows, end_best[k + 1][column]);
  }
  if (k < i && a[k - 1] <= a_i) odd_rows = std::max(odd_rows, end_best[k][column]);
  return std::max(even_rows, odd_rows) + 1;
}

// Requires a.size() < 5000 and b.size() < 5000.
std::int32_t longest_common_nondecreasing() {
  const int n = static_cast<int>(a.size());
  const int m = static_cast<int>(b.size());
  std::int32_t best = 0;
  for (int i = 1; i <= n; ++i) {
    const int a_i = a[static_cast<std::size_t>(i - 1)];
    auto& row = end_best[static_cast<std::size_t>(i)];
    for (int j = 1; j <= m; ++j) {
      const auto left = static_cast<std::size_t>(j - 1);
      std::int32_t v = row[left];
      if (a_i == b[left]) v = std::max(v, longest_extension(static_cast<std::size_t>(i), a_i, left));
      row[static_cast<std::size_t>(j)] = v;
      best = std::max(best, v);
    }
  }
  return best;
}

}  // namespace

int main() {
  platform::use_unsynchronised_streams();
  common_subsequence::read_sequence_into(a, kTableSize - 1);
  common_subsequence::read_sequence_into(b, kTableSize - 1);
  platform::write_bare_form(longest_common_nondecreasing());
  return 0;
}
