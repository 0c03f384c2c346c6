#pragma once

#include <vector>

// Token reading shared by every solver of the two-sequence input (n, a, m, b).
// Input outside the domain that no solver defines is refused here, before any
// storage is sized from it, so that no solver indexes or allocates from a
// length it cannot hold.
namespace common_subsequence {

// Reads one length with operator>>(int&). Rejects a missing or malformed
// token, a negative length and one above max_length (0 <= max_length).
int read_length(int max_length);

// Reads one value with operator>>(int&). Rejects a missing or malformed token.
int read_value();

// Fills every element of `sequence`, in order, by read_value().
void read_values(std::vector<int>& sequence);

// Reads a length as read_length(max_length), resizes `sequence` to it with
// zeros, then reads its values.
void read_sequence_into(std::vector<int>& sequence, int max_length);

// A new sequence, created with its length in zeros and then filled, as
// read_sequence_into.
std::vector<int> read_sequence(int max_length);

}  // namespace common_subsequence
