// Longest common non-decreasing subsequence of two 0/1 sequences by a binary
// search on its length.
#include "common_subsequence/binary_search_on_length.h"
#include "platform/stream_setup.h"

int main() {
  platform::use_unsynchronised_streams();
  common_subsequence::answer_by_length_search(common_subsequence::EmptyPrefix::counted);
  return 0;
}
