#pragma once

#include <string>
#include <vector>

// Exhaustive reference for the tests, independent of every solver's method:
// each non-decreasing subsequence of a is listed and looked for in b.
namespace common_subsequence_test {

using Sequence = std::vector<int>;

// The greatest length of a common non-decreasing subsequence of a and b;
// with `needs_a_zero`, of one that holds at least one 0 (0 when none does).
// Work 2^|a| * (|a| + |b|).
int longest_common_nondecreasing(const Sequence& a, const Sequence& b, bool needs_a_zero = false);

// The instance bytes: n, a, m, b.
std::string instance(const Sequence& a, const Sequence& b);

// Every sequence of the values 0 and 1 with at most max_length elements.
std::vector<Sequence> all_binary_sequences(int max_length);

bool is_sorted_binary(const Sequence& s);

}  // namespace common_subsequence_test
