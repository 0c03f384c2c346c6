/*
 * Takes a length and then that many integers from std::cin, each reader building on the one
 * before; calls consume the shared stream, so callers must read sequences in input order.
 */
#include "common_subsequence/sequence_input.h"

#include <algorithm>
#include <iostream>

#include "platform/invalid_instance.h"

namespace common_subsequence {
namespace {

// 256 KB of ints: a few doublings cover the longest sequences benchmarked.
constexpr int kValuesUpFront = 1 << 16;

}  // namespace

int read_length(int max_length) {
  int length = 0;
  // A number too big for int also fails extraction, so it is rejected here, not by the limit
  // check.
  if (!(std::cin >> length)) platform::reject_instance("missing or malformed length");
  if (length < 0) platform::reject_instance("negative length");
  if (length > max_length) platform::reject_instance("length beyond this program's limit");
  return length;
}

void reserve_up_front(std::vector<int>& sequence, int length) {
  // A length of 1000000 reserves 65536; a negative one becomes 0 before the cast could wrap it to
  // a huge size.
  sequence.reserve(static_cast<std::size_t>(std::clamp(length, 0, kValuesUpFront)));
}

void read_values(std::vector<int>& sequence, int length) {
  sequence.clear();
  reserve_up_front(sequence, length);
  for (int k = 0; k < length; ++k) sequence.push_back(read_value());
}

void read_sequence_into(std::vector<int>& sequence, int max_length) {
  read_values(sequence, read_length(max_length));
}

std::vector<int> read_sequence(int max_length) {
  std::vector<int> sequence;
  read_sequence_into(sequence, max_length);
  return sequence;
}

}  // namespace common_subsequence
