/*
 * Works out expected answers without running a solver. The exhaustive search filters the
 * subsequences of a by order, then by presence in b; the quadratic one keeps a single row over b
 * that each element of a updates in place. The other functions generate, filter or print
 * sequences, and no state outlives a call.
 */
#include "reference.h"

#include <algorithm>
#include <iterator>

namespace common_subsequence_test {
namespace {

bool is_subsequence(const Sequence& s, const Sequence& of) {
  std::size_t next = 0;
  for (const int value : of) {
    // Taking the earliest match leaves the most of `of` for the rest, so greedy matching misses
    // nothing; an empty s always passes.
    if (next < s.size() && s[next] == value) ++next;
  }
  return next == s.size();
}

}  // namespace

int longest_common_nondecreasing(const Sequence& a, const Sequence& b, bool needs_a_zero) {
  int best = 0;
  // Bit k of mask keeps a[k], so a must have fewer elements than unsigned long has bits.
  for (unsigned long mask = 0; mask < (1UL << a.size()); ++mask) {
    Sequence s;
    for (std::size_t k = 0; k < a.size(); ++k) {
      if (mask >> k & 1) s.push_back(a[k]);
    }
    if (!std::is_sorted(s.begin(), s.end())) continue;
    if (needs_a_zero && std::find(s.begin(), s.end(), 0) == s.end()) continue;
    if (is_subsequence(s, b)) best = std::max(best, static_cast<int>(s.size()));
  }
  return best;
}

int longest_common_nondecreasing_quadratic(const Sequence& a, const Sequence& b) {
  // ending_at[j]: the longest found so far that ends with b[j].
  std::vector<int> ending_at(b.size(), 0);
  for (const int value : a) {
    // The longest ending before j with an element of b at most `value`,
    // from elements of a before this one.
    int before = 0;
    for (std::size_t j = 0; j < b.size(); ++j) {
      // Read before the update, so one element of a is not used twice: a = {1}, b = {1, 1} gives 1
      // in both columns, not 2 in the second.
      const int earlier = ending_at[j];
      if (b[j] == value) ending_at[j] = std::max(earlier, before + 1);
      if (b[j] <= value) before = std::max(before, earlier);
    }
  }
  return ending_at.empty() ? 0 : *std::max_element(ending_at.begin(), ending_at.end());
}

std::string instance(const Sequence& a, const Sequence& b) {
  std::string text;
  for (const Sequence* s : {&a, &b}) {
    text += std::to_string(s->size());
    for (const int value : *s) {
      text += ' ';
      text += std::to_string(value);
    }
    text += "\n";
  }
  return text;
}

std::vector<Sequence> all_binary_sequences(int max_length) {
  std::vector<Sequence> all{{}};
  // Indexed because push_back may reallocate `all` during the loop.
  for (std::size_t from = 0; from < all.size(); ++from) {
    if (all[from].size() == static_cast<std::size_t>(max_length)) continue;
    for (const int value : {0, 1}) {
      Sequence longer = all[from];
      longer.push_back(value);
      all.push_back(longer);
    }
  }
  return all;
}

Sequence only_zeros_and_ones(const Sequence& s) {
  Sequence kept;
  std::copy_if(s.begin(), s.end(), std::back_inserter(kept), [](int v) { return v == 0 || v == 1; });
  return kept;
}

bool is_sorted_binary(const Sequence& s) {
  return std::all_of(s.begin(), s.end(), [](int v) { return v == 0 || v == 1; }) && std::is_sorted(s.begin(), s.end());
}

}  // namespace common_subsequence_test
