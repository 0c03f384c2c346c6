#pragma once

#include <cstdint>
#include <vector>

// The binary search on the answer length shared by lcnds01_bsearch and
// lcnds01_bsearch_noempty; they differ only in element 0 of the tables of
// ones after the l-th zero.
namespace common_subsequence {

enum class EmptyPrefix {
  counted,    // element 0 also offers the whole sequence: exact for 0/1 values
  left_out,   // element 0 offers only the ones after the first element
};

// For 0/1 values the longest common non-decreasing subsequence of a and b
// (with EmptyPrefix::left_out, see above). Other values enter the suffix
// sums as they are; a sum beyond 32 bits rejects the instance.
// Requires a.size() and b.size() below INT32_MAX.
std::int32_t longest_by_length_search(const std::vector<int>& a, const std::vector<int>& b,
                                      EmptyPrefix empty_prefix);

// The whole run after the stream set-up: reads n, a, m, b into sequences of
// its own, writes longest_by_length_search in the endl form.
void answer_by_length_search(EmptyPrefix empty_prefix);

}  // namespace common_subsequence
