#include "common_subsequence/sequence_input.h"

#include <iostream>

#include "platform/invalid_instance.h"

namespace common_subsequence {

int read_length(int max_length) {
  int length = 0;
  if (!(std::cin >> length)) platform::reject_instance("missing or malformed length");
  if (length < 0) platform::reject_instance("negative length");
  if (length > max_length) platform::reject_instance("length beyond this program's limit");
  return length;
}

int read_value() {
  int value = 0;
  if (!(std::cin >> value)) platform::reject_instance("missing or malformed value");
  return value;
}

void read_values(std::vector<int>& sequence) {
  for (int& value : sequence) value = read_value();
}

void read_sequence_into(std::vector<int>& sequence, int max_length) {
  sequence.resize(static_cast<std::size_t>(read_length(max_length)));
  read_values(sequence);
}

std::vector<int> read_sequence(int max_length) {
  std::vector<int> sequence(static_cast<std::size_t>(read_length(max_length)));
  read_values(sequence);
  return sequence;
}

}  // namespace common_subsequence
