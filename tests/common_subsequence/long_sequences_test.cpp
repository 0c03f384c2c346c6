// The exact table solvers on sequences up to their length limits, against a
// quadratic reference: values equal, negative, at the ends of the 32-bit
// range or equal in their low 16 bits; lengths 0, 1 and the limit; n != m.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>

#include "reference.h"
#include "solvers.h"

namespace common_subsequence_test {
namespace {

using Answer = std::optional<long>;

Sequence drawn_from(std::mt19937& random, std::size_t length, const Sequence& pool) {
  std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
  Sequence s(length);
  for (int& value : s) value = pool[pick(random)];
  return s;
}

Sequence wide_pool(std::mt19937& random, std::size_t size) {
  std::uniform_int_distribution<int> any(INT_MIN, INT_MAX);
  Sequence pool(size);
  for (int& value : pool) value = any(random);
  return pool;
}

// The ends of the range and their neighbours, and values that agree in
// their low 16 bits.
const Sequence kExtremes = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX};
const Sequence kSameLowBits = {0, 65536, -65536, 131072, 1 << 30, -(1 << 30), 1, 65537};

TEST(QuadraticReference, AgreesWithTheExhaustiveOne) {
  for (const Sequence& a : all_binary_sequences(4)) {
    for (const Sequence& b : all_binary_sequences(4)) {
      ASSERT_EQ(longest_common_nondecreasing_quadratic(a, b), longest_common_nondecreasing(a, b))
          << instance(a, b);
    }
  }
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> length(0, 9);
  for (int round = 0; round < 300; ++round) {
    const Sequence& pool = round % 2 == 0 ? kExtremes : kSameLowBits;
    const Sequence a = drawn_from(random, length(random), pool);
    const Sequence b = drawn_from(random, length(random), pool);
    ASSERT_EQ(longest_common_nondecreasing_quadratic(a, b), longest_common_nondecreasing(a, b)) << instance(a, b);
  }
}

struct LongPair {
  const char* name;
  Sequence a, b;
};

std::vector<LongPair> long_any_value_pairs() {
  std::mt19937 random(11);
  std::vector<LongPair> pairs;
  for (const Sequence* pool : {&kExtremes, &kSameLowBits}) {
    pairs.push_back({"none / limit", {}, drawn_from(random, 4999, *pool)});
    pairs.push_back({"limit / none", drawn_from(random, 4999, *pool), {}});
    pairs.push_back({"one / limit", drawn_from(random, 1, *pool), drawn_from(random, 4999, *pool)});
    pairs.push_back({"limit / one", drawn_from(random, 4999, *pool), drawn_from(random, 1, *pool)});
    pairs.push_back({"limit / 40", drawn_from(random, 4999, *pool), drawn_from(random, 40, *pool)});
    pairs.push_back({"40 / limit", drawn_from(random, 40, *pool), drawn_from(random, 4999, *pool)});
    for (int round = 0; round < 3; ++round) {
      pairs.push_back({"300 / 257", drawn_from(random, 300, *pool), drawn_from(random, 257, *pool)});
    }
  }
  // Every value of b once in a: one matching row per column.
  Sequence distinct = wide_pool(random, 4999);
  Sequence shuffled = distinct;
  std::shuffle(shuffled.begin(), shuffled.end(), random);
  pairs.push_back({"limit / its own shuffle", distinct, shuffled});
  const Sequence thousand = wide_pool(random, 1000);
  pairs.push_back({"limit / limit - 1 of 1000 values",
                   drawn_from(random, 4999, thousand), drawn_from(random, 4998, thousand)});
  // Every entry as large as its prefixes allow, up to 4999.
  pairs.push_back({"limit / limit, all equal", Sequence(4999, INT_MIN), Sequence(4999, INT_MIN)});
  pairs.push_back({"limit / limit - 1, all equal", Sequence(4999, INT_MAX), Sequence(4998, INT_MAX)});
  // Scans that find no entry at their bound and run down to row 0.
  Sequence two_runs(1199, -7);
  std::fill(two_runs.begin() + 600, two_runs.end(), 7);
  Sequence two_runs_reversed = two_runs;
  std::reverse(two_runs_reversed.begin(), two_runs_reversed.end());
  pairs.push_back({"rising runs / falling runs", two_runs, two_runs_reversed});
  return pairs;
}

TEST(CubicTable, AgreesWithTheReferenceUpToItsLimit) {
  for (const LongPair& pair : long_any_value_pairs()) {
    SCOPED_TRACE(pair.name);
    EXPECT_EQ(answer_of(kCubic, instance(pair.a, pair.b)),
              Answer(longest_common_nondecreasing_quadratic(pair.a, pair.b)));
  }
}

// The zeros and ones alone decide the two-state table; 65536 and 65537 are
// neither, whatever their low 16 bits.
TEST(TwoStateTable, AgreesWithTheReferenceOverItsZerosAndOnesUpToItsLimit) {
  std::mt19937 random(13);
  const Sequence binary = {0, 1};
  const Sequence mixed = {0, 1, 2, -1, 65536, 65537};
  std::vector<LongPair> pairs = {
      {"limit / limit", drawn_from(random, 5000, binary), drawn_from(random, 5000, binary)},
      {"limit / limit, other values", drawn_from(random, 5000, mixed), drawn_from(random, 5000, mixed)},
      {"none / limit", {}, drawn_from(random, 5000, binary)},
      {"limit / none", drawn_from(random, 5000, binary), {}},
      {"limit / limit, all zeros and all ones", Sequence(5000, 0), Sequence(5000, 1)},
  };
  Sequence sorted = drawn_from(random, 5000, binary);
  std::sort(sorted.begin(), sorted.end());
  pairs.push_back({"sorted / reversed", sorted, Sequence(sorted.rbegin(), sorted.rend())});
  // Every width of the last block of columns.
  for (std::size_t m = 1; m <= 17; ++m) {
    pairs.push_back({"limit / short", drawn_from(random, 5000, mixed), drawn_from(random, m, binary)});
    pairs.push_back({"short / limit", drawn_from(random, m, binary), drawn_from(random, 5000, mixed)});
  }
  for (const LongPair& pair : pairs) {
    SCOPED_TRACE(std::string(pair.name) + ", n = " + std::to_string(pair.a.size()) +
                 ", m = " + std::to_string(pair.b.size()));
    EXPECT_EQ(answer_of(kTable, instance(pair.a, pair.b)),
              Answer(longest_common_nondecreasing_quadratic(only_zeros_and_ones(pair.a),
                                                            only_zeros_and_ones(pair.b))));
  }
}

}  // namespace
}  // namespace common_subsequence_test
