#include "cyclic_palindrome/manacher.h"

#include <algorithm>
#include <vector>

#include "cyclic_palindrome/doubled_string.h"

namespace cycpal {
namespace {

char at(const std::string& t, int p) { return t[static_cast<std::size_t>(p)]; }

}  // namespace

int odd_pass(const std::string& t, int n, int ans) {
  const int m = length_of(t);
  std::vector<int> odd_count(static_cast<std::size_t>(m), 0);
  int left = 0;
  int right = 0;
  for (int i = 1; i < m; ++i) {
    int& entry = odd_count[static_cast<std::size_t>(i)];
    int k = 0;
    if (i < right) k = std::min(right - i, odd_count[static_cast<std::size_t>(left + right - i)]);
    entry = k;
    while (k <= i && i + k < m && at(t, i - k) == at(t, i + k)) entry = ++k;
    ans = std::max(ans, fit_to_length(2 * k - 1, n));
    if (i + k > right) {
      left = i - k;
      right = i + k;
    }
  }
  return ans;
}

int even_pass(const std::string& t, int n, int ans) {
  const int m = length_of(t);
  std::vector<int> even_count(static_cast<std::size_t>(m), 0);
  int left = 0;
  int right = 0;
  for (int i = 1; i < m - 1; ++i) {
    int& entry = even_count[static_cast<std::size_t>(i)];
    int k = 0;
    if (i < right) k = std::min(right - i, even_count[static_cast<std::size_t>(left + right - i - 1)]);
    entry = k;
    while (i - k >= 0 && i + k + 1 < m && at(t, i - k) == at(t, i + k + 1)) entry = ++k;
    ans = std::max(ans, fit_to_length(2 * k, n));
    if (i + k > right) {
      left = i - k + 1;
      right = i + k;
    }
  }
  return ans;
}

}  // namespace cycpal
