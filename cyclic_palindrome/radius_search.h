#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "cyclic_palindrome/doubled_string.h"
#include "cyclic_palindrome/huge_pages.h"
#include "cyclic_palindrome/polynomial_hash.h"
#include "platform/invalid_instance.h"

// Binary searches of palindrome radii by prefix hashes, at every position of
// the doubled string t, as the hashing solvers make them.
//
// Every search keeps its own probe sequence; only the order in which the
// searches are served differs, which the maximum over them cannot see. A
// search from lo = 0, hi = h0 that has not passed yet stands at lo = 0,
// hi = h0 >> k after k probes, whatever its probes read. So the first levels
// of the searches of a block of centres are probed level by level, each level
// one sweep over nearby positions of the prefix table, noting which probes
// pass; each search then resumes on its own from its first passing probe, or
// from the last level swept.
namespace cycpal {

// The prefix table of t and the powers of HASH_BASE, with n and m = 2n.
template <class Entry>
struct HashedText {
  const PrefixPair<Entry>* table;
  const Entry* powers;
  int n;
  int m;
};

// One search under way at centre i.
struct Search {
  int i;
  int lo;
  int hi;
};

// Levels are swept together while the searches' hi is above this.
inline constexpr int kSweptDownTo = 2;
// Centres per block: the pass marks of a block stay in the first-level cache.
inline constexpr int kBlock = 2048;

// Pass marks of a block's searches: bit k set when the probe of level k passed.
using PassMarks = std::array<std::uint32_t, kBlock>;

// Offsets lo .. hi in a block, outside which both searches of every centre
// have passed. Levels are swept only inside: a search that has passed resumes
// from its first pass whatever later levels give. Where searches pass early
// (runs of one letter, long palindromes) the span shrinks fast and the sweep
// costs little; elsewhere it stays one dense pass per level.
struct OpenSpan {
  int lo;
  int hi;

  void narrow(const PassMarks& odd_passes, const PassMarks& even_passes) {
    const auto closed = [&](int k) {
      return odd_passes[static_cast<std::size_t>(k)] != 0 && even_passes[static_cast<std::size_t>(k)] != 0;
    };
    while (lo <= hi && closed(lo)) ++lo;
    while (hi >= lo && closed(hi)) --hi;
  }
};

// Where a search from lo = 0, hi = h0 resumes after `levels` swept levels.
inline Search resumed_search(int i, int h0, std::uint32_t passes, int levels) {
  if (passes == 0) return {i, 0, h0 >> levels};
  const int hi = h0 >> std::countr_zero(passes);
  return {i, hi / 2, hi};
}

// Queues a search that still has probes to make; otherwise returns the larger
// of answer and the length it found.
template <class Length>
int resume_search(const Search& s, std::vector<Search>& pending, Length length, int answer) {
  if (s.hi - s.lo > 1) {
    pending.push_back(s);
    return answer;
  }
  return std::max(answer, length(s.lo));
}

// Probes that a search with hi - lo > 1 may still make, at most.
inline int probes_left(const Search& s) {
  return static_cast<int>(std::bit_width(static_cast<unsigned>(s.hi - s.lo - 1)));
}

// The searches of a block that resume on their own, by parity, and room to
// order them.
struct ResumedSearches {
  std::vector<Search> odd;
  std::vector<Search> even;
  std::vector<Search> ordered;
};

// Runs every pending search to its end and returns the larger of answer and
// length(lo) of every search; empties `pending`. passes(i, mid) is the
// outcome of the probe mid at centre i, for 0 <= mid below the hi that the
// search started from. Precondition: every pending search has hi - lo > 1.
//
// The searches are run side by side, one probe of each in turn, so that
// their memory reads overlap, in groups that may make the same number of
// probes, each making that many: a probe after a search's end leaves lo as it
// is (at hi - lo = 1 it probes lo itself, and a failure only brings hi down
// to lo), so no search needs to be checked for its end.
template <class Passes, class Length>
int finish_searches(std::vector<Search>& pending, std::vector<Search>& ordered, Passes passes, Length length,
                    int answer) {
  // Counting sort by probes_left; afterwards group_end[g] ends group g.
  std::array<std::size_t, 34> group_end{};
  for (const Search& s : pending) ++group_end[static_cast<std::size_t>(probes_left(s)) + 1];
  for (std::size_t g = 1; g < group_end.size(); ++g) group_end[g] += group_end[g - 1];
  ordered.resize(pending.size());
  for (const Search& s : pending) ordered[group_end[static_cast<std::size_t>(probes_left(s))]++] = s;
  pending.clear();

  std::size_t begin = 0;
  for (std::size_t probes = 0; begin < ordered.size(); ++probes) {
    const std::size_t end = group_end[probes];
    for (std::size_t round = 0; round < probes; ++round) {
      for (std::size_t k = begin; k < end; ++k) {
        Search& s = ordered[k];
        // lo and hi are never negative: halved as unsigned, without the
        // rounding a signed division by 2 needs.
        const int mid = static_cast<int>(static_cast<unsigned>(s.lo + s.hi) / 2);
        const bool passed = passes(s.i, mid);
        s.lo = passed ? mid : s.lo;
        s.hi = passed ? s.hi : mid;
      }
    }
    for (std::size_t k = begin; k < end; ++k) answer = std::max(answer, length(ordered[k].lo));
    begin = end;
  }
  return answer;
}

// The odd probe of radius r at position i compares t[i-r .. i+r] with it read
// backwards; the even probe of half-length r at the gap after i compares
// t[i-r+1 .. i+r]. kEven is 0 or 1 for the two. A probe beyond reach_of
// would leave t and fails without a comparison.
template <int kEven>
int reach_of(int i, int m) {
  return std::min(i + kEven, m - 1 - i);
}

// Precondition: 0 <= r <= reach_of<kEven>(i, m).
template <class Arithmetic, int kEven>
bool mirrored(const HashedText<typename Arithmetic::Entry>& text, int i, int r) {
  const auto& start = text.table[i - r + kEven];
  const auto& end = text.table[i + r + 1];
  return Arithmetic::equal_hashes(end.fwd, start.fwd, start.rev, end.rev, text.powers[2 * r + 1 - kEven]);
}

// The probe mid of a search from hi = m: failed when it leaves t.
template <class Arithmetic, int kEven>
bool whole_probe_passes(const HashedText<typename Arithmetic::Entry>& text, int i, int mid) {
  const bool inside = mid <= reach_of<kEven>(i, text.m);
  return mirrored<Arithmetic, kEven>(text, i, inside ? mid : 0) && inside;
}

// Both searches, from lo = 0 and hi = m, at the centres first .. first +
// count - 1. Returns the larger of answer and every fitted length.
template <class Arithmetic>
int search_whole_block(const HashedText<typename Arithmetic::Entry>& text, int first, int count, int answer,
                       ResumedSearches& resumed) {
  const int m = text.m;
  PassMarks odd_passes{};
  PassMarks even_passes{};
  OpenSpan open{0, count - 1};
  int levels = 0;
  for (; (m >> levels) > kSweptDownTo; ++levels) {
    const int mid = (m >> levels) / 2;
    const auto mark = [levels](bool passed) { return static_cast<std::uint32_t>(passed) << levels; };
    // The probe mid stays inside t from centre mid (odd) or mid - 1 (even)
    // up to centre m - 1 - mid.
    const int begin = first + open.lo;
    const int last = std::min(first + open.hi, m - 1 - mid);
    if (const int i = mid - 1; i >= begin && i <= last) {
      even_passes[static_cast<std::size_t>(i - first)] |= mark(mirrored<Arithmetic, 1>(text, i, mid));
    }
    for (int i = std::max(begin, mid); i <= last; ++i) {
      const auto k = static_cast<std::size_t>(i - first);
      odd_passes[k] |= mark(mirrored<Arithmetic, 0>(text, i, mid));
      even_passes[k] |= mark(mirrored<Arithmetic, 1>(text, i, mid));
    }
    open.narrow(odd_passes, even_passes);
  }

  const int n = text.n;
  const auto odd_length = [n](int lo) { return fit_to_length(2 * lo + 1, n); };
  const auto even_length = [n](int lo) { return fit_to_length(2 * lo, n); };
  for (int k = 0; k < count; ++k) {
    const auto passes_at = static_cast<std::size_t>(k);
    answer = resume_search(resumed_search(first + k, m, odd_passes[passes_at], levels), resumed.odd, odd_length,
                           answer);
    answer = resume_search(resumed_search(first + k, m, even_passes[passes_at], levels), resumed.even,
                           even_length, answer);
  }
  answer = finish_searches(
      resumed.odd, resumed.ordered,
      [text](int i, int mid) { return whole_probe_passes<Arithmetic, 0>(text, i, mid); }, odd_length, answer);
  return finish_searches(
      resumed.even, resumed.ordered,
      [text](int i, int mid) { return whole_probe_passes<Arithmetic, 1>(text, i, mid); }, even_length, answer);
}

// The run of cycpal_hash64 and cycpal_hash_mod, which differ only in the
// arithmetic. Reads the token, fills `powers` (the process-wide table,
// indices 0 .. 2000004) as far as the searches read it, powers[2n], and
// returns the answer; a short token thus costs little more than its reading.
// Tokens longer than half the last index of `powers` are refused.
template <class Arithmetic>
int prefix_hash_answer(std::span<typename Arithmetic::Entry> powers) {
  using Entry = typename Arithmetic::Entry;
  const std::string s = read_token();
  if (s.size() > (powers.size() - 1) / 2) platform::reject_instance("token longer than the hash tables allow");
  const int n = length_of(s);
  const int m = 2 * n;
  const auto entries = static_cast<std::size_t>(m) + 1;
  advise_huge_pages(powers.data(), entries * sizeof(Entry));
  // Left uninitialised, so that the advice comes before any page is touched;
  // fill_hash_tables writes every entry.
  const auto table = std::make_unique_for_overwrite<PrefixPair<Entry>[]>(entries);
  advise_huge_pages(table.get(), entries * sizeof(PrefixPair<Entry>));
  fill_hash_tables<Arithmetic>(s, std::span(table.get(), entries), powers);

  const HashedText<Entry> text{table.get(), powers.data(), n, m};
  ResumedSearches resumed;
  int answer = 0;
  for (int first = 0; first < m; first += kBlock) {
    answer = search_whole_block<Arithmetic>(text, first, std::min(kBlock, m - first), answer, resumed);
  }
  return answer;
}

}  // namespace cycpal
