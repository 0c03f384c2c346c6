// Longest common non-decreasing subsequence of two 0/1 sequences of at most
// 5000 values, by a table with a zero state and a one state per prefix pair.
//
// Layout: two rolling rows per state. Every row of either state is
// non-decreasing left to right (each cell takes the maximum with its left
// neighbour), which leaves, for row i:
//   a_i = 0:  zero state  the prefix maximum of max(up0[j], up0[j-1] + [b_j = 0]);
//             one state   max(up1[j], up0[j-1]), with no prefix maximum needed;
//   a_i = 1:  zero state  unchanged;
//             one state   the prefix maximum of max(up1[j], [b_j = 1] + max(up0[j-1], up1[j-1]));
//   other:    zero state  unchanged;  one state  as for a_i = 0.
// Entries stay at most 5000, so 16-bit sums never overflow.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

// A build that asks for the plain paths runs the plain loops on every target.
#if defined(__SSE2__) && !defined(SOLVERS_PLAIN_PATHS)
#define SOLVERS_SSE2_LOOPS 1
#include <emmintrin.h>
#endif

#include "common_subsequence/sequence_input.h"
#include "platform/answer_forms.h"
#include "platform/stream_setup.h"

namespace {

constexpr int kMaxLength = 5000;

std::vector<int> a;
std::vector<int> b;

using Entry = std::int16_t;

// Rows hold columns 0..m, column 0 staying 0, plus room for the last block
// of eight to run past column m; what lands there is never read as an answer.
constexpr std::size_t kLanes = 8;

std::vector<Entry> indicator_row(std::size_t columns, int value) {
  std::vector<Entry> row(columns, 0);
  for (std::size_t j = 1; j <= b.size(); ++j) row[j] = b[j - 1] == value ? 1 : 0;
  return row;
}

Entry plus(Entry x, Entry y) { return static_cast<Entry>(x + y); }

// out[j] for 1 <= j <= m: the prefix maximum over j' <= j of
// max(stay[j'], step[j'] + shifted[j'-1]), or of max(stay[j'],
// step[j'] + max(shifted[j'-1], also[j'-1])) with `also`; out[0] stays 0.
[[maybe_unused]] void prefix_maximum_plain(Entry* out, const Entry* stay, const Entry* shifted, const Entry* also,
                                           const Entry* step, std::size_t m) {
  Entry running = 0;
  for (std::size_t j = 1; j <= m; ++j) {
    const Entry diagonal = also == nullptr ? shifted[j - 1] : std::max(shifted[j - 1], also[j - 1]);
    running = std::max({running, stay[j], plus(step[j], diagonal)});
    out[j] = running;
  }
}

// out[j] = max(stay[j], shifted[j-1]) for 1 <= j <= m.
[[maybe_unused]] void shifted_maximum_plain(Entry* out, const Entry* stay, const Entry* shifted, std::size_t m) {
  for (std::size_t j = 1; j <= m; ++j) out[j] = std::max(stay[j], shifted[j - 1]);
}

#if defined(SOLVERS_SSE2_LOOPS)
__m128i load(const Entry* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }
void store(Entry* at, __m128i x) { _mm_storeu_si128(reinterpret_cast<__m128i*>(at), x); }

// As prefix_maximum_plain, eight columns at a time: each block's maximum
// within itself by three shifted maxima (entries are never negative, so the
// zeros shifted in change nothing), then the last entry of the block before.
void prefix_maximum_sse2(Entry* out, const Entry* stay, const Entry* shifted, const Entry* also, const Entry* step,
                         std::size_t m) {
  __m128i carried = _mm_setzero_si128();
  for (std::size_t j = 1; j <= m; j += kLanes) {
    __m128i diagonal = load(shifted + j - 1);
    if (also != nullptr) diagonal = _mm_max_epi16(diagonal, load(also + j - 1));
    __m128i x = _mm_max_epi16(load(stay + j), _mm_add_epi16(load(step + j), diagonal));
    x = _mm_max_epi16(x, _mm_slli_si128(x, 2));
    x = _mm_max_epi16(x, _mm_slli_si128(x, 4));
    x = _mm_max_epi16(x, _mm_slli_si128(x, 8));
    x = _mm_max_epi16(x, carried);
    store(out + j, x);
    const __m128i last = _mm_shufflehi_epi16(x, 0xFF);
    carried = _mm_unpackhi_epi64(last, last);
  }
}

void shifted_maximum_sse2(Entry* out, const Entry* stay, const Entry* shifted, std::size_t m) {
  for (std::size_t j = 1; j <= m; j += kLanes) store(out + j, _mm_max_epi16(load(stay + j), load(shifted + j - 1)));
}
#endif

void prefix_maximum(Entry* out, const Entry* stay, const Entry* shifted, const Entry* also, const Entry* step,
                    std::size_t m) {
#if defined(SOLVERS_SSE2_LOOPS)
  prefix_maximum_sse2(out, stay, shifted, also, step, m);
#else
  prefix_maximum_plain(out, stay, shifted, also, step, m);
#endif
}

void shifted_maximum(Entry* out, const Entry* stay, const Entry* shifted, std::size_t m) {
#if defined(SOLVERS_SSE2_LOOPS)
  shifted_maximum_sse2(out, stay, shifted, m);
#else
  shifted_maximum_plain(out, stay, shifted, m);
#endif
}

// Requires a.size() <= 5000 and b.size() <= 5000.
Entry longest_common_nondecreasing() {
  const std::size_t m = b.size();
  const std::size_t columns = m + 1 + kLanes;
  const std::vector<Entry> zero_at = indicator_row(columns, 0);
  const std::vector<Entry> one_at = indicator_row(columns, 1);
  // Row 0 of both states is zero, as is every column 0.
  std::vector<Entry> up0(columns, 0);
  std::vector<Entry> up1(columns, 0);
  std::vector<Entry> row0(columns, 0);
  std::vector<Entry> row1(columns, 0);
  for (const int a_i : a) {
    if (a_i == 1) {
      prefix_maximum(row1.data(), up1.data(), up0.data(), up1.data(), one_at.data(), m);
    } else {
      shifted_maximum(row1.data(), up1.data(), up0.data(), m);
      if (a_i == 0) {
        prefix_maximum(row0.data(), up0.data(), up0.data(), nullptr, zero_at.data(), m);
        std::swap(up0, row0);
      }
    }
    std::swap(up1, row1);
  }
  return std::max(up0[m], up1[m]);
}

}  // namespace

int main() {
  platform::use_unsynchronised_streams();
  common_subsequence::read_sequence_into(a, kMaxLength);
  common_subsequence::read_sequence_into(b, kMaxLength);
  platform::write_bare_form(longest_common_nondecreasing());
  return 0;
}
