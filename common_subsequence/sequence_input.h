#pragma once

#include <iostream>
#include <vector>

#include "platform/invalid_instance.h"

// Token reading shared by every solver of the two-sequence input (n, a, m, b).
// Input outside the domain that no solver defines is refused here. A length
// sizes nothing by itself: storage grows with the values that arrive, so an
// input that ends early or holds a bad token is refused without ever having
// held room for the values it announced.
namespace common_subsequence {

// Reads one length with operator>>(int&). Rejects a missing or malformed
// token, a negative length and one above max_length (0 <= max_length).
int read_length(int max_length);

// Reads one value with operator>>(int&). Rejects a missing or malformed
// token. Inline: it is the inner step of every reading loop.
inline int read_value() {
  int value = 0;
  if (!(std::cin >> value)) platform::reject_instance("missing or malformed value");
  return value;
}

// Room for the first values of a sequence of `length` (at most a modest
// fixed amount); the rest grows as they arrive.
void reserve_up_front(std::vector<int>& sequence, int length);

// Empties `sequence`, then appends `length` values read in order.
void read_values(std::vector<int>& sequence, int length);

// Reads a length as read_length(max_length), then its values into
// `sequence`, which ends up holding exactly them.
void read_sequence_into(std::vector<int>& sequence, int max_length);

// A new sequence holding a length's values, as read_sequence_into.
std::vector<int> read_sequence(int max_length);

}  // namespace common_subsequence
