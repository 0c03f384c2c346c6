#pragma once

#include <algorithm>
#include <string>

// Maximal palindromes of the doubled string t, grown one pair at a time.
namespace cycpal {

// Length of the maximal odd palindrome centred at position i. Precondition: 0 <= i < |t|.
int odd_palindrome_length(const std::string& t, int i);

// Length of the maximal even palindrome at the gap between positions j - 1 and j
// (0 when they differ). Precondition: 1 <= j < |t|.
int even_palindrome_length(const std::string& t, int j);

// Maximum, from 0, of score(maximal length) over every odd centre of t,
// then every even one, in increasing order.
template <class Score>
int best_over_centres(const std::string& t, Score score) {
  const int m = static_cast<int>(t.size());
  int ans = 0;
  for (int i = 0; i < m; ++i) ans = std::max(ans, score(odd_palindrome_length(t, i)));
  for (int j = 1; j < m; ++j) ans = std::max(ans, score(even_palindrome_length(t, j)));
  return ans;
}

}  // namespace cycpal
