// Binary search on the length of a common non-decreasing subsequence of two
// 0/1 sequences whose all-ones candidate counts only the ones after the first
// element: exact unless every longest one is made of ones only.
#include <cstdint>
#include <vector>

#include "common_subsequence/binary_search_on_length.h"
#include "common_subsequence/sequence_input.h"
#include "platform/answer_forms.h"
#include "platform/stream_setup.h"

namespace {

// Keeps the table sizes n + 1 and the search bound min(n, m) + 1 in 32 bits.
constexpr int kMaxLength = INT32_MAX - 1;

}  // namespace

int main() {
  platform::use_unsynchronised_streams();
  const std::vector<int> a = common_subsequence::read_sequence(kMaxLength);
  const std::vector<int> b = common_subsequence::read_sequence(kMaxLength);
  platform::write_endl_form(
      common_subsequence::longest_by_length_search(a, b, common_subsequence::EmptyPrefix::left_out));
  return 0;
}
