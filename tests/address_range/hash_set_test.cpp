// The set behind zorv_hash_up and zorv_hash_down where it can go wrong: the
// address that marks an empty slot, the top address, repeats, values that
// share their slots, and arrivals that cross every step of the array's
// growth. Both walks are checked against the answer definition or against
// zorv_sorted where that is exact, and against each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "support.h"

namespace address_tests {
namespace {

harness::RunResult run_bulk(const std::string& program, const std::string& input) {
  return harness::run_solver(program, input, harness::kStackAlreadyReserved);
}

std::string expected_line(const Answer& answer) { return answer ? line(*answer) : kNoPairLine; }

// Both walks print `expected`, byte for byte the same.
void expect_both_walks(const std::string& input, const std::string& expected) {
  const harness::RunResult up = run_bulk("zorv_hash_up", input);
  const harness::RunResult down = run_bulk("zorv_hash_down", input);
  EXPECT_TRUE(harness::Answered(up, expected)) << "zorv_hash_up";
  EXPECT_TRUE(harness::Answered(down, expected)) << "zorv_hash_down";
  EXPECT_EQ(up.out, down.out);
}

// The address 0 marks an empty slot and is held apart; the top address is an
// ordinary value at the other end. Each case turns on whether one of them is
// held, counted or found.
TEST(HashSet, EmptyMarkAndTopAddress) {
  const std::vector<Case> cases = {
      {"1 1 0 0 2", "0\n"},
      {"4 1 0 0.0.0.0 0 256.-65536 0 3", "1\n"},
      {"2 1 0 2 0 2", kNoPairLine},
      {"2 1 2 0 0 2", kNoPairLine},
      {"2 1 0 3 0 5", "2\n"},
      {"3 1 0 0 3 0 5", "2\n"},
      {"1 1 0 1 3", "1\n"},
      {"2 1 -1 -3 -3 -1", kNoPairLine},
      {"3 1 -1 -1 -1 -4 -1", "1\n"},
      {"2 1 -1 -4 -5 -1", "1\n"},
      {"2 1 0 -1 0 -1", line(kTop - 3)},
      {"4 1 -1 0 -1 0 0 -1", line(kTop - 3)},
      {"3 1 1 0 -1 0 2", kNoPairLine},
      {"3 1 -2 0 -1 -3 -1", kNoPairLine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    expect_both_walks(c.input, c.expected);
  }
}

// Random instances drawn from a small pool of values, so that most arrivals
// repeat one before them; the pool holds 0 and the top address at times.
// Ranges are narrow around the pool or the whole space.
TEST(HashSet, RandomInstancesWithManyRepeats) {
  std::mt19937_64 rng(15);
  for (int round = 0; round < 60; ++round) {
    const std::uint64_t base = round % 3 == 0 ? 0 : round % 3 == 1 ? kTop - 40 : rng() % (kTop - 40);
    std::vector<std::uint64_t> pool;
    const std::size_t pool_size = 1 + rng() % 30;
    for (std::size_t i = 0; i < pool_size; ++i) pool.push_back(base + rng() % 41);
    if (rng() % 3 == 0) pool.push_back(0);
    if (rng() % 3 == 0) pool.push_back(kTop);
    Instance instance;
    const std::size_t arrivals = rng() % 300;
    for (std::size_t i = 0; i < arrivals; ++i) instance.used.push_back(pool[rng() % pool.size()]);
    if (rng() % 5 == 0) {
      instance.ea = 0;
      instance.eb = kTop;
    } else {
      instance.ea = base + rng() % 20;
      instance.eb = instance.ea + rng() % 21;
    }
    const std::string input = input_text(instance, 1, rng, true);
    SCOPED_TRACE(input);
    const Answer exact = definition_answer(instance);
    if (instance.eb - instance.ea <= 40) {
      ASSERT_EQ(exact, exhaustive_answer(instance));
    }
    expect_both_walks(input, expected_line(exact));
  }
}

// The slot at which a probe for v starts in the table of the walks, among
// `slots` slots; the test uses it only to choose values that crowd together.
std::size_t home_slot(std::uint64_t v, std::size_t slots) {
  const std::uint64_t high = (v * std::uint64_t{0x9E3779B97F4A7C15}) >> 32;
  return static_cast<std::size_t>((high * slots) >> 32);
}

// The slots of a table built from `arrivals` values other than 0.
std::size_t slots_for(std::size_t arrivals) { return arrivals + arrivals / 2 + 1; }

// Values whose probes start at one of `homes`, drawn at random below 2^40,
// in turn over the homes.
std::vector<std::uint64_t> crowding_values(std::size_t count, const std::vector<std::size_t>& homes,
                                           std::size_t slots, std::mt19937_64& rng) {
  std::vector<std::uint64_t> values;
  while (values.size() < count) {
    const std::size_t home = homes[values.size() % homes.size()];
    std::uint64_t v = 0;
    do {
      v = 1 + rng() % (std::uint64_t{1} << 40);
    } while (home_slot(v, slots) != home);
    values.push_back(v);
  }
  return values;
}

// Arrivals that all start their probes in a few slots: the last two, so that
// runs wrap round past the first, which no value starts at, and the two on
// either side of the end of the arrivals, where the table starts out empty.
// Each value comes twice. The whole space counts every distinct value once;
// a range around a value finds it or not, so each walk prints -1 only if it
// is found.
TEST(HashSet, ValuesSharingSlots) {
  std::mt19937_64 rng(4);
  const std::size_t distinct_counts[] = {1, 2, 3, 12, 40, 400, 1500};
  for (const std::size_t distinct : distinct_counts) {
    const std::size_t arrivals = 2 * distinct;
    const std::size_t slots = slots_for(arrivals);
    const std::vector<std::size_t> homes = {slots - 1, arrivals - 1, slots - 2, arrivals};
    std::vector<std::uint64_t> values = crowding_values(distinct, homes, slots, rng);
    Instance instance;
    instance.used = values;
    instance.used.insert(instance.used.end(), values.begin(), values.end());
    std::shuffle(instance.used.begin(), instance.used.end(), rng);
    SCOPED_TRACE("distinct values: " + std::to_string(distinct));
    instance.ea = 0;
    instance.eb = kTop;
    std::sort(values.begin(), values.end());
    const auto repeated = std::unique(values.begin(), values.end());
    ASSERT_EQ(repeated, values.end());
    expect_both_walks(input_text(instance, 1, rng, false), line(kTop - 1 - distinct));
    std::shuffle(values.begin(), values.end(), rng);
    values.resize(std::min<std::size_t>(values.size(), 40));
    for (const std::uint64_t v : values) {
      instance.ea = v - 1;
      instance.eb = v + 1;
      ASSERT_EQ(definition_answer(instance), std::nullopt);
      expect_both_walks(input_text(instance, 1, rng, false), kNoPairLine);
    }
  }
}

// The array of arrivals starts with room for 4096 and doubles, never beyond
// the announced count: counts on both sides of every step up to 65536, and
// one where the count stops the doubling. Used: every other address of a
// stretch, shuffled, so that any arrival lost on the way changes the answer;
// zorv_sorted is exact on these distinct addresses and narrow ranges.
TEST(HashSet, ArrivalsAcrossEveryGrowthStep) {
  std::mt19937_64 rng(7);
  const std::size_t counts[] = {1, 4095, 4096, 4097, 8192, 8193, 16385, 32768, 32769, 65537, 70001};
  for (const std::size_t count : counts) {
    SCOPED_TRACE("count: " + std::to_string(count));
    const std::uint64_t base = 2 + rng() % (std::uint64_t{1} << 32);
    Instance instance;
    for (std::size_t i = 0; i < count; ++i) instance.used.push_back(base + 2 * i);
    std::shuffle(instance.used.begin(), instance.used.end(), rng);
    const std::uint64_t last = base + 2 * (count - 1);
    // No free pair inside the stretch: the walks pass every used address.
    instance.ea = base;
    instance.eb = last;
    std::string input = input_text(instance, 1, rng, false);
    expect_both_walks(input, kNoPairLine);
    EXPECT_TRUE(harness::Answered(run_bulk("zorv_sorted", input), kNoPairLine));
    // One free pair at each end beyond it.
    instance.ea = base - 2;
    instance.eb = last + 2;
    input = input_text(instance, 1, rng, false);
    const std::string expected = line(count + 1);
    expect_both_walks(input, expected);
    EXPECT_TRUE(harness::Answered(run_bulk("zorv_sorted", input), expected));
  }
}

}  // namespace
}  // namespace address_tests
