// Binary search on the length of a common non-decreasing subsequence of two
// 0/1 sequences whose all-ones candidate counts only the ones after the first
// element: exact unless every longest one is made of ones only.
#include "common_subsequence/binary_search_on_length.h"
#include "platform/stream_setup.h"

int main() {
  platform::use_unsynchronised_streams();
  common_subsequence::answer_by_length_search(common_subsequence::EmptyPrefix::left_out);
  return 0;
}
