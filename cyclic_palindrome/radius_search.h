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

// One search under way at centre i: the odd one (even = 0) or the even one
// (even = 1).
struct Search {
  int i;
  int even;
  int lo;
  int hi;
};

// Searches that resume on their own are run this many at a time, their
// state in registers: enough independent reads to hide the table's latency.
inline constexpr std::size_t kLanes = 8;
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
inline Search resumed_search(int i, int even, int h0, std::uint32_t passes, int levels) {
  if (passes == 0) return {i, even, 0, h0 >> levels};
  const int hi = h0 >> std::countr_zero(passes);
  return {i, even, hi / 2, hi};
}

// Queues a search that still has probes to make; otherwise returns the larger
// of answer and the length it found.
template <class Length>
int resume_search(const Search& s, std::vector<Search>& pending, Length length, int answer) {
  if (s.hi - s.lo > 1) {
    pending.push_back(s);
    return answer;
  }
  return std::max(answer, length(s.even, s.lo));
}

// Probes that a search with hi - lo > 1 may still make, at most.
inline int probes_left(const Search& s) {
  return static_cast<int>(std::bit_width(static_cast<unsigned>(s.hi - s.lo - 1)));
}

// The searches of a block that resume on their own, both parities of a
// centre side by side, as their probes read the same places of the table;
// and room to order them.
struct ResumedSearches {
  std::vector<Search> pending;
  std::vector<Search> ordered;
};

// Runs every pending search to its end and returns the larger of answer and
// length(even, lo) of every search; empties `pending`. passes(start(s), mid)
// is the outcome of the probe mid of search s, for 0 <= mid below the hi
// that the search started from; start(s) holds what its probes share.
// Precondition: every pending search has hi - lo > 1.
//
// The searches are run kLanes side by side, one probe of each in turn, so
// that their memory reads overlap, in groups that may make the same number
// of probes, each making that many: a probe after a search's end leaves lo
// as it is (at hi - lo = 1 it probes lo itself, and a failure only brings hi
// down to lo), so no search needs to be checked for its end.
template <class Start, class Passes, class Length>
int finish_searches(std::vector<Search>& pending, std::vector<Search>& ordered, Start start, Passes passes,
                    Length length, int answer) {
  // Counting sort by probes_left, stable so that neighbours in pending stay
  // neighbours in their group; afterwards group_end[g] ends group g.
  std::array<std::size_t, 34> group_end{};
  for (const Search& s : pending) ++group_end[static_cast<std::size_t>(probes_left(s)) + 1];
  for (std::size_t g = 1; g < group_end.size(); ++g) group_end[g] += group_end[g - 1];
  ordered.resize(pending.size());
  for (const Search& s : pending) ordered[group_end[static_cast<std::size_t>(probes_left(s))]++] = s;
  pending.clear();

  std::size_t begin = 0;
  for (std::size_t probes = 0; begin < ordered.size(); ++probes) {
    const std::size_t end = group_end[probes];
    for (std::size_t first = begin; first < end; first += kLanes) {
      // The last lanes of a short chunk repeat its last search.
      std::array<Search, kLanes> lane;
      std::array<decltype(start(lane[0])), kLanes> shared;
      for (std::size_t j = 0; j < kLanes; ++j) {
        lane[j] = ordered[std::min(first + j, end - 1)];
        shared[j] = start(lane[j]);
      }
      for (std::size_t round = 0; round < probes; ++round) {
#pragma GCC unroll 16
        for (std::size_t j = 0; j < kLanes; ++j) {
          Search& s = lane[j];
          // lo and hi are never negative: halved as unsigned, without the
          // rounding a signed division by 2 needs.
          const int mid = static_cast<int>(static_cast<unsigned>(s.lo + s.hi) / 2);
          const bool passed = passes(shared[j], mid);
          s.lo = passed ? mid : s.lo;
          s.hi = passed ? s.hi : mid;
        }
      }
      for (const Search& s : lane) answer = std::max(answer, length(s.even, s.lo));
    }
    begin = end;
  }
  return answer;
}

// The odd probe of radius r at position i compares t[i-r .. i+r] with it read
// backwards; the even probe of half-length r at the gap after i compares
// t[i-r+1 .. i+r]. `even` is 0 or 1 for the two. A probe beyond reach_of
// would leave t and fails without a comparison.
inline int reach_of(int i, int even, int m) { return std::min(i + even, m - 1 - i); }

// Precondition: 0 <= r <= reach_of(i, even, m).
template <class Arithmetic>
bool mirrored(const HashedText<typename Arithmetic::Entry>& text, int i, int even, int r) {
  const auto& start = text.table[i - r + even];
  const auto& end = text.table[i + r + 1];
  return Arithmetic::equal_hashes(end.fwd, start.fwd, start.rev, end.rev, text.powers[2 * r + 1 - even]);
}

// The probe mid of a search from hi = m: failed when it leaves t.
template <class Arithmetic>
bool whole_probe_passes(const HashedText<typename Arithmetic::Entry>& text, int i, int even, int mid) {
  const bool inside = mid <= reach_of(i, even, text.m);
  return mirrored<Arithmetic>(text, i, even, inside ? mid : 0) && inside;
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
      even_passes[static_cast<std::size_t>(i - first)] |= mark(mirrored<Arithmetic>(text, i, 1, mid));
    }
    for (int i = std::max(begin, mid); i <= last; ++i) {
      const auto k = static_cast<std::size_t>(i - first);
      odd_passes[k] |= mark(mirrored<Arithmetic>(text, i, 0, mid));
      even_passes[k] |= mark(mirrored<Arithmetic>(text, i, 1, mid));
    }
    open.narrow(odd_passes, even_passes);
  }

  const int n = text.n;
  const auto length = [n](int even, int lo) { return fit_to_length(2 * lo + 1 - even, n); };
  for (int k = 0; k < count; ++k) {
    const auto passes_at = static_cast<std::size_t>(k);
    answer = resume_search(resumed_search(first + k, 0, m, odd_passes[passes_at], levels), resumed.pending, length,
                           answer);
    answer = resume_search(resumed_search(first + k, 1, m, even_passes[passes_at], levels), resumed.pending,
                           length, answer);
  }
  return finish_searches(
      resumed.pending, resumed.ordered, [](const Search& s) { return s; },
      [text](const Search& s, int mid) { return whole_probe_passes<Arithmetic>(text, s.i, s.even, mid); }, length,
      answer);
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
  // Left uninitialised: fill_hash_tables writes every entry.
  const auto table = std::make_unique_for_overwrite<PrefixPair<Entry>[]>(entries);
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
