// Upper bound on the longest common non-decreasing subsequence of two 0/1
// sequences: the fewer zeros plus the fewer ones; exact when both are sorted.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "common_subsequence/sequence_input.h"
#include "platform/answer_forms.h"
#include "platform/invalid_instance.h"
#include "platform/stream_setup.h"

namespace {

std::vector<int> a;
std::vector<int> b;

// Element v counts the values v of one sequence.
using ValueCounts = std::array<std::int32_t, 2>;

// Reads a length and its values into `sequence`, counting each value right
// after it is read; a value other than 0 or 1 selects no counter and rejects
// the instance.
void read_counting(std::vector<int>& sequence, ValueCounts& count) {
  const int length = common_subsequence::read_length(INT32_MAX);
  sequence.clear();
  common_subsequence::reserve_up_front(sequence, length);
  for (int k = 0; k < length; ++k) {
    const int value = common_subsequence::read_value();
    sequence.push_back(value);
    if (value != 0 && value != 1) platform::reject_instance("value other than 0 and 1");
    ++count[static_cast<std::size_t>(value)];
  }
}

}  // namespace

int main() {
  platform::use_plain_streams();
  ValueCounts count_a{0, 0};
  ValueCounts count_b{0, 0};
  read_counting(a, count_a);
  read_counting(b, count_b);
  platform::write_bare_form(std::min(count_a[1], count_b[1]) + std::min(count_a[0], count_b[0]));
  return 0;
}
