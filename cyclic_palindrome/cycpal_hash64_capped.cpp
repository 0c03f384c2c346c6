// Longest palindrome of a rotation by prefix hashes modulo 2^64 and binary
// searches capped below (n + 1) / 2 + 1 at every centre of s + s, lengths
// above n dropped: never below the exact answer, above it only where hashes
// collide.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "cyclic_palindrome/doubled_string.h"
#include "cyclic_palindrome/polynomial_hash.h"
#include "cyclic_palindrome/radius_search.h"
#include "platform/answer_forms.h"
#include "platform/invalid_instance.h"
#include "platform/stream_setup.h"

namespace {

using cycpal::Hash64;
using Entry = Hash64::Entry;
constexpr std::size_t TABLE_SIZE = 2000004;

// Filled only up to entry m (powers up to the cap R); the rest stays 0.
// fwd_table[k] is the hash of t[0 .. k-1] and rev_table[k] that of t[m-1],
// ..., t[k]. A probe reads fwd at one end of its halves and rev at the
// other, so the two lie in tables of their own.
std::array<Entry, TABLE_SIZE> powers;
std::array<Entry, TABLE_SIZE> fwd_table;
std::array<Entry, TABLE_SIZE> rev_table;

struct Text {
  const Entry* fwd;
  const Entry* rev;
  const Entry* powers;
  int n;
  int m;
};

// What every probe of the search at position i shares: where its right half
// starts, mid characters from i (odd, even = 0) or from i + 1 (even, even =
// 1), where its left half t[i - mid + 1 .. i] read backwards ends, and the
// difference of the two hashes there.
struct Halves {
  const Entry* right;
  const Entry* left;
  Entry gap;
};

Halves halves_of(const Text& text, int i, int even) {
  const Entry* right = text.fwd + i + even;
  const Entry* left = text.rev + i + 1;
  return {right, left, *right - *left};
}

// The probe mid compares the right half with the left half read backwards.
// Precondition: mid < the search's hi.
bool halves_match(const Text& text, const Halves& h, int mid) {
  const auto k = static_cast<std::size_t>(mid);
  return Hash64::equal_hashes(h.right[k], h.gap, *(h.left - k), 0, text.powers[k]);
}

bool halves_match(const Text& text, int i, int even, int mid) {
  return halves_match(text, halves_of(text, i, even), mid);
}

// Where the search at position i starts: hi below the cap R and below the
// first value that would leave t.
int capped_hi(int i, int even, int m, int R) { return std::min({i + 2, m - i + 1 - even, R}); }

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
      odd_passes[at] |= mark(halves_match(text, i, 0, odd_mid));
      even_passes[at] |= mark(halves_match(text, i, 1, even_mid));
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
      odd_passes[static_cast<std::size_t>(i - first)] |= mark(halves_match(text, i, 0, (m - i + 1) >> half));
    }
    open.narrow(odd_passes, even_passes);
  }

  const int n = text.n;
  // Odd 2 lo - 1, even 2 lo; dropped above n.
  const auto length = [n](int even, int lo) { return 2 * lo - 1 + even <= n ? 2 * lo - 1 + even : 0; };
  for (int k = 0; k < count; ++k) {
    const int i = first + k;
    const auto at = static_cast<std::size_t>(k);
    answer = cycpal::resume_search(cycpal::resumed_search(i, 0, capped_hi(i, 0, m, R), odd_passes[at], levels),
                                   resumed.pending, length, answer);
    answer = cycpal::resume_search(cycpal::resumed_search(i, 1, capped_hi(i, 1, m, R), even_passes[at], levels),
                                   resumed.pending, length, answer);
  }
  return cycpal::finish_searches(
      resumed.pending, resumed.ordered, [text](const cycpal::Search& s) { return halves_of(text, s.i, s.even); },
      [text](const Halves& h, int mid) { return halves_match(text, h, mid); }, length, answer);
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
    const int R = (n + 1) / 2 + 1;
    // Probes stay below the cap, so the powers up to R serve them.
    const auto power_entries = static_cast<std::size_t>(R) + 1;
    cycpal::fill_prefix_hashes<Hash64>(token, std::span(powers).first(power_entries),
                                       [](std::size_t k, Entry fwd, std::size_t back, Entry rev) {
                                         fwd_table[k] = fwd;
                                         rev_table[back] = rev;
                                       });
    const Text text{fwd_table.data(), rev_table.data(), powers.data(), n, m};
    cycpal::ResumedSearches resumed;
    for (int first = 0; first < m; first += cycpal::kBlock) {
      answer = search_capped_block(text, R, first, std::min(cycpal::kBlock, m - first), answer, resumed);
    }
  }
  platform::write_endl_form(answer);
  return 0;
}
