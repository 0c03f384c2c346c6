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

// The same answer in n * m steps, for sequences too long for the exhaustive
// one: for each element of a in turn, the best length of a common subsequence
// ending at each element of b.
int longest_common_nondecreasing_quadratic(const Sequence& a, const Sequence& b);

// The instance bytes: n, a, m, b.
std::string instance(const Sequence& a, const Sequence& b);

// Every sequence of the values 0 and 1 with at most max_length elements.
std::vector<Sequence> all_binary_sequences(int max_length);

// The zeros and ones of s, in order; every other value left out.
Sequence only_zeros_and_ones(const Sequence& s);

bool is_sorted_binary(const Sequence& s);

}  // namespace common_subsequence_test
