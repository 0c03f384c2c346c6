// Cross-checks on random instances of several families: the exact programs
// against the answer definition computed here, the inexact ones against the
// behaviour their definitions state, and the subtask programs against
// zorv_sorted inside their limits.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "support.h"

namespace address_tests {
namespace {

harness::RunResult run_bulk(const std::string& program, const std::string& input) {
  return harness::run_solver(program, input, harness::kStackAlreadyReserved);
}

constexpr std::uint64_t kRangeLimit = 300000;

enum class Family { kLowEnd, kHighEnd, kMiddle, kNearLimit, kWide, kReversed };

struct FamilyInfo {
  Family family;
  const char* name;
};

const FamilyInfo kFamilies[] = {{Family::kLowEnd, "LowEnd"}, {Family::kHighEnd, "HighEnd"},
                                {Family::kMiddle, "Middle"}, {Family::kNearLimit, "NearLimit"},
                                {Family::kWide, "Wide"},     {Family::kReversed, "Reversed"}};

Instance random_instance(Family family, std::mt19937_64& rng) {
  Instance instance;
  std::uint64_t width = 0;  // eb - ea
  switch (family) {
    case Family::kLowEnd:
      width = rng() % 11;
      instance.ea = rng() % 4;
      break;
    case Family::kHighEnd:
      width = rng() % 11;
      instance.ea = kTop - width - rng() % 4;
      break;
    case Family::kMiddle:
      width = rng() % 13;
      instance.ea = rng() % (kTop - 20);
      break;
    case Family::kNearLimit:
      width = kRangeLimit - 3 + rng() % 6;
      instance.ea = rng() % 3 == 0 ? 0 : rng() % (kTop - kRangeLimit - 10);
      break;
    case Family::kWide:
      if (rng() % 4 == 0) {
        width = kTop;
      } else {
        width = kRangeLimit + 1 + rng() % (kTop - kRangeLimit - 1);
      }
      instance.ea = rng() % (kTop - width + 1);
      break;
    case Family::kReversed: {
      // ea > eb: adjacent, close, wrapped round the top into a narrow
      // difference, or anywhere.
      const std::uint64_t eb = rng() % 3 == 0 ? rng() % 6 : rng() % (kTop - 10);
      const std::uint64_t shapes[] = {eb + 1, eb + 2 + rng() % 5, kTop - rng() % 4,
                                      eb + 1 + rng() % (kTop - eb)};
      instance.ea = shapes[rng() % std::size(shapes)];
      if (instance.ea <= eb) instance.ea = eb + 1;
      width = eb - instance.ea;
      break;
    }
  }
  instance.eb = instance.ea + width;
  const std::size_t count = rng() % 9;
  for (std::size_t i = 0; i < count; ++i) {
    if (!instance.used.empty() && rng() % 4 == 0) {
      instance.used.push_back(instance.used[rng() % instance.used.size()]);
    } else if (width <= 20 || rng() % 2 == 0) {
      // Inside the range or just beyond one of its ends, wrapping around.
      const std::uint64_t offset =
          width <= 20 ? rng() % (width + 5) : (rng() % 2 == 0 ? rng() % 6 : width - rng() % 6 + 2);
      instance.used.push_back(instance.ea + offset - 2);
    } else {
      instance.used.push_back(rng());
    }
  }
  return instance;
}

std::string expected_line(const Answer& answer) { return answer ? line(*answer) : kNoPairLine; }

// What zorv_sorted prints: the count with every entry subtracted, and the
// exact decision between count and -1 unless the range is only counted; for
// a reversed range -1 when ea = eb + 1, else the count eb - ea - 1.
Answer sorted_model(const Instance& instance, bool has_pair) {
  const std::uint64_t S = instance.eb - instance.ea + 1;
  if (instance.ea > instance.eb) return S == 0 ? Answer() : Answer(S - 2);
  if (S <= kRangeLimit && !has_pair) return std::nullopt;
  return S - 2 - entries_in_range(instance);
}

// What zorv_sorted_edges prints: the same with its threshold on eb - ea; a
// list without entries counts as holding a pair, reversed ranges too.
Answer edges_model(const Instance& instance, bool has_pair) {
  const std::uint64_t D = instance.eb - instance.ea;
  const std::uint64_t m = entries_in_range(instance);
  if (D > kRangeLimit) return D - 1 - m;
  if (D == 0 || (m != 0 && !has_pair)) return std::nullopt;
  return D - 1 - m;
}

// What zorv_sorted_scan prints: the exact decision between count and -1,
// the count with every entry subtracted.
std::string scan_model(const Instance& instance, bool has_pair) {
  if (!has_pair) return "-1";
  return std::to_string(instance.eb - instance.ea - 1 - entries_in_range(instance));
}

// The subtask limits, with the block size computed exactly: 256^(x - free)
// of 2^64 or more lies beyond the limit.
bool within_block_limit(std::int32_t x, std::int32_t free_groups, const Instance& instance) {
  if (x <= free_groups) return true;
  if (x - free_groups >= 8) return false;
  std::uint64_t p = 1;
  for (std::int32_t i = 0; i < x - free_groups; ++i) p *= 256;
  return instance.ea / p == instance.eb / p;
}

void PrintTo(const FamilyInfo& info, std::ostream* os) { *os << info.name; }

class CrossCheck : public ::testing::TestWithParam<std::tuple<FamilyInfo, int>> {};

TEST_P(CrossCheck, AllProgramsOnRandomInstances) {
  const auto [info, seed] = GetParam();
  std::mt19937_64 rng(static_cast<std::uint64_t>(seed) * 1000003 + static_cast<std::uint64_t>(info.family));
  const std::int32_t xs[] = {1, 1, 1, 1, 0, -3, 2, 3, 4, 8, 9, 10, 11};
  for (int round = 0; round < 25; ++round) {
    const Instance instance = random_instance(info.family, rng);
    const std::int32_t x = xs[rng() % std::size(xs)];
    const std::string input = input_text(instance, x, rng, true);
    const std::string plain_input = input_text(instance, x, rng, false);
    SCOPED_TRACE("input: " + input + "scan input: " + plain_input);

    // Outside the domain the hash walks print -1, as their Part states.
    const bool in_domain = instance.ea <= instance.eb;
    const Answer exact = in_domain ? definition_answer(instance) : std::nullopt;
    if (in_domain && instance.eb - instance.ea <= 20) {
      ASSERT_EQ(exact, exhaustive_answer(instance));
    }
    const bool has_pair = exact.has_value();
    const bool distinct = in_domain && distinct_in_range(instance);

    for (const std::string program : {"zorv_hash_up", "zorv_hash_down"}) {
      EXPECT_TRUE(harness::Answered(run_bulk(program, input), expected_line(exact))) << program;
    }
    const Answer sorted = sorted_model(instance, has_pair);
    const Answer edges = edges_model(instance, has_pair);
    // The exactness each Part claims.
    if (distinct && (has_pair || instance.eb - instance.ea + 1 <= kRangeLimit)) {
      EXPECT_EQ(sorted, exact);
    }
    if (distinct && (has_pair || instance.eb - instance.ea <= kRangeLimit)) {
      EXPECT_EQ(edges, exact);
    }
    EXPECT_TRUE(harness::Answered(run_bulk("zorv_sorted", input), expected_line(sorted)));
    EXPECT_TRUE(harness::Answered(run_bulk("zorv_sorted_edges", input), expected_line(edges)));
    const std::string scan = scan_model(instance, has_pair);
    if (distinct) {
      EXPECT_EQ(scan, exact ? std::to_string(*exact) : "-1");
    }
    EXPECT_TRUE(harness::Answered(run_bulk("zorv_sorted_scan", plain_input), scan));

    const std::string sorted_out = expected_line(sorted);
    const harness::RunResult subtask1 = run_bulk("zorv_vesk_subtask1", input);
    const harness::RunResult subtask2 = run_bulk("zorv_vesk_subtask2", input);
    const harness::RunResult subtask3 = run_bulk("zorv_vesk_subtask3", input);
    if (x == 1) {
      EXPECT_TRUE(harness::Answered(subtask1, sorted_out));
    } else {
      EXPECT_TRUE(harness::Aborted(
          subtask1, "Assertion failed: x == 1 && n <= 256, file zorv_vesk_subtask1, line 33\n"));
    }
    if (within_block_limit(x, 1, instance)) {
      EXPECT_TRUE(harness::Answered(subtask2, sorted_out));
    } else {
      EXPECT_TRUE(harness::Aborted(
          subtask2, "Assertion failed: x <= 1 || ea / p == eb / p, file zorv_vesk_subtask2, line 43\n"));
    }
    if (within_block_limit(x, 3, instance)) {
      EXPECT_TRUE(harness::Answered(subtask3, sorted_out));
    } else {
      EXPECT_TRUE(harness::Aborted(
          subtask3, "Assertion failed: x <= 3 || ea / p == eb / p, file zorv_vesk_subtask3, line 43\n"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Families, CrossCheck,
                         ::testing::Combine(::testing::ValuesIn(kFamilies), ::testing::Range(0, 6)),
                         [](const ::testing::TestParamInfo<CrossCheck::ParamType>& param) {
                           return std::string(std::get<0>(param.param).name) + "_" +
                                  std::to_string(std::get<1>(param.param));
                         });

// The two references of the definition agree wherever the exhaustive one
// can run, repeated and wrapped used addresses included.
TEST(Reference, DefinitionAgreesWithExhaustiveVisit) {
  std::mt19937_64 rng(7);
  for (int round = 0; round < 20000; ++round) {
    const Instance instance = random_instance(round % 2 == 0 ? Family::kLowEnd : Family::kHighEnd, rng);
    ASSERT_EQ(definition_answer(instance), exhaustive_answer(instance));
  }
}

}  // namespace
}  // namespace address_tests
