// Lower bound on the longest common non-decreasing subsequence of two 0/1
// sequences: zeros before and ones from one cut index shared by both
// sequences; exact when both are sorted.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "common_subsequence/sequence_input.h"
#include "platform/answer_forms.h"
#include "platform/stream_setup.h"

namespace {

// One sequence with its counts: zeros_upto[i] the zeros among values[0..i],
// ones_from[i] the ones among values[i..]. Other values count as neither.
struct CutCounts {
  std::vector<int> values;
  std::vector<int> zeros_upto;
  std::vector<int> ones_from;
};

CutCounts read_with_cut_counts() {
  const int length = common_subsequence::read_length(INT32_MAX);
  CutCounts sequence;
  common_subsequence::reserve_up_front(sequence.values, length);
  common_subsequence::reserve_up_front(sequence.zeros_upto, length);
  for (int k = 0; k < length; ++k) {
    const int value = common_subsequence::read_value();
    const int zeros_before_value = sequence.zeros_upto.empty() ? 0 : sequence.zeros_upto.back();
    sequence.values.push_back(value);
    sequence.zeros_upto.push_back(zeros_before_value + (value == 0 ? 1 : 0));
  }
  // Every value has arrived, so this room is backed by input.
  const std::size_t size = sequence.values.size();
  sequence.ones_from.resize(size);
  for (std::size_t i = size; i-- > 0;) {
    sequence.ones_from[i] = (i + 1 == size ? 0 : sequence.ones_from[i + 1]) + (sequence.values[i] == 1 ? 1 : 0);
  }
  return sequence;
}

std::int32_t zeros_before(const CutCounts& sequence, std::size_t cut) {
  return cut == 0 ? 0 : sequence.zeros_upto[std::min(cut, sequence.values.size()) - 1];
}

std::int32_t ones_from(const CutCounts& sequence, std::size_t cut) {
  return cut < sequence.values.size() ? sequence.ones_from[cut] : 0;
}

std::int32_t best_same_cut(const CutCounts& a, const CutCounts& b) {
  // With exactly one sequence empty no element is common; the empty one has
  // no prefix count for a cut of 1 or more.
  if (a.values.empty() != b.values.empty()) return 0;
  std::int32_t best = 0;
  const std::size_t last_cut = std::max(a.values.size(), b.values.size());
  for (std::size_t cut = 0; cut <= last_cut; ++cut) {
    const std::int32_t zero_part = std::min(zeros_before(a, cut), zeros_before(b, cut));
    const std::int32_t one_part = std::min(ones_from(a, cut), ones_from(b, cut));
    best = std::max(best, zero_part + one_part);
  }
  return best;
}

}  // namespace

int main() {
  platform::use_plain_streams();
  const CutCounts a = read_with_cut_counts();
  const CutCounts b = read_with_cut_counts();
  platform::write_line_form(best_same_cut(a, b));
  return 0;
}
