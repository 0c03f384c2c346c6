// Longest palindrome of a rotation by prefix hashes modulo 2^64 and binary
// searches capped below (n + 1) / 2 + 1 at every centre of s + s, lengths
// above n dropped: never below the exact answer, above it only where hashes
// collide.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "cyclic_palindrome/doubled_string.h"
#include "cyclic_palindrome/huge_pages.h"
#include "cyclic_palindrome/polynomial_hash.h"
#include "cyclic_palindrome/radius_search.h"
#include "platform/answer_forms.h"
#include "platform/invalid_instance.h"
#include "platform/stream_setup.h"

namespace {

using cycpal::Hash64;
using Entry = Hash64::Entry;
using Text = cycpal::HashedText<Entry>;

constexpr std::size_t TABLE_SIZE = 2000004;

// Filled only up to entry m; the rest stays 0.
std::array<Entry, TABLE_SIZE> powers;
std::array<cycpal::PrefixPair<Entry>, TABLE_SIZE> prefix_table;

// The probe mid at position i compares the right half, mid characters from
// i (odd, kEven = 0) or from i + 1 (even, kEven = 1), with the left half
// t[i - mid + 1 .. i] read backwards. Precondition: mid < the search's hi.
template <int kEven>
bool halves_match(const Text& text, int i, int mid) {
  const auto& right_start = text.table[i + kEven];
  const auto& right_end = text.table[i + kEven + mid];
  const auto& left_start = text.table[i + 1 - mid];
  const auto& left_end = text.table[i + 1];
  return Hash64::equal_hashes(right_end.fwd, right_start.fwd, left_start.rev, left_end.rev, text.powers[mid]);
}

// Where the search at position i starts: hi below the cap R and below the
// first value that would leave t.
template <int kEven>
int capped_hi(int i, int m, int R) {
  return std::min({i + 2, m - i + 1 - kEven, R});
}

// Both searches at the positions first .. first + count - 1: the first levels
// swept for the whole block, then each search on its own. Returns the larger
// of answer and every length found that is at most n.
int search_capped_block(const Text& text, int R, int first, int count, int answer,
                        cycpal::ResumedSearches& resumed) {
  const int m = text.m;
  cycpal::PassMarks odd_passes{};
  cycpal::PassMarks even_passes{};
  cycpal::OpenSpan open{0, count - 1};
  int levels = 0;
  for (; (R >> levels) > cycpal::kSweptDownTo; ++levels) {
    const int begin = first + open.lo;
    const int last = first + open.hi;
    const auto mark = [levels](bool passed) { return static_cast<std::uint32_t>(passed) << levels; };
    const auto probe_both = [&](int i, int odd_mid, int even_mid) {
      const auto at = static_cast<std::size_t>(i - first);
      odd_passes[at] |= mark(halves_match<0>(text, i, odd_mid));
      even_passes[at] |= mark(halves_match<1>(text, i, even_mid));
    };
    // A search from h0 is still under way at this level where h0 >> levels
    // is at least 2, that is h0 >= span. Both searches start from i + 2 up
    // to position R - 3, from R up to m - R, and beyond from m - i + 1 (odd)
    // and m - i (even).
    const int span = 2 << levels;
    const int half = levels + 1;
    for (int i = std::max(begin, span - 2); i <= std::min(last, R - 3); ++i) {
      const int mid = (i + 2) >> half;
      probe_both(i, mid, mid);
    }
    const int capped_mid = (R >> levels) / 2;
    for (int i = std::max(begin, R - 2); i <= std::min(last, m - R); ++i) probe_both(i, capped_mid, capped_mid);
    for (int i = std::max(begin, m - R + 1); i <= std::min(last, m - span); ++i) {
      probe_both(i, (m - i + 1) >> half, (m - i) >> half);
    }
    // The odd search alone is under way at m + 1 - span.
    if (const int i = m + 1 - span; i >= begin && i <= last) {
      odd_passes[static_cast<std::size_t>(i - first)] |= mark(halves_match<0>(text, i, (m - i + 1) >> half));
    }
    open.narrow(odd_passes, even_passes);
  }

  const int n = text.n;
  const auto odd_length = [n](int lo) { return 2 * lo - 1 <= n ? 2 * lo - 1 : 0; };
  const auto even_length = [n](int lo) { return 2 * lo <= n ? 2 * lo : 0; };
  for (int k = 0; k < count; ++k) {
    const int i = first + k;
    const auto at = static_cast<std::size_t>(k);
    answer = cycpal::resume_search(cycpal::resumed_search(i, capped_hi<0>(i, m, R), odd_passes[at], levels),
                                   resumed.odd, odd_length, answer);
    answer = cycpal::resume_search(cycpal::resumed_search(i, capped_hi<1>(i, m, R), even_passes[at], levels),
                                   resumed.even, even_length, answer);
  }
  answer = cycpal::finish_searches(
      resumed.odd, resumed.ordered, [text](int i, int mid) { return halves_match<0>(text, i, mid); }, odd_length,
      answer);
  return cycpal::finish_searches(
      resumed.even, resumed.ordered, [text](int i, int mid) { return halves_match<1>(text, i, mid); },
      even_length, answer);
}

}  // namespace

int main() {
  platform::use_unsynchronised_streams();
  const std::string token = cycpal::read_token();
  // The filling pass writes entries 0 .. 2n.
  if (token.size() > (TABLE_SIZE - 1) / 2) platform::reject_instance("token longer than the hash tables allow");
  const int n = cycpal::length_of(token);
  const int m = 2 * n;

  int answer = 0;
  if (m > 0) {
    const auto entries = static_cast<std::size_t>(m) + 1;
    cycpal::advise_huge_pages(powers.data(), entries * sizeof(Entry));
    cycpal::advise_huge_pages(prefix_table.data(), entries * sizeof(cycpal::PrefixPair<Entry>));
    cycpal::fill_hash_tables<Hash64>(token, prefix_table, powers);
    const Text text{prefix_table.data(), powers.data(), n, m};
    const int R = (n + 1) / 2 + 1;
    cycpal::ResumedSearches resumed;
    for (int first = 0; first < m; first += cycpal::kBlock) {
      answer = search_capped_block(text, R, first, std::min(cycpal::kBlock, m - first), answer, resumed);
    }
  }
  platform::write_endl_form(answer);
  return 0;
}
