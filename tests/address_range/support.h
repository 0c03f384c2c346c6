#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "harness/expectations.h"
#include "harness/run_solver.h"

// Instances of the free address problem for the tests, and the answer
// definition computed independently of the solvers.
namespace address_tests {

inline constexpr std::uint64_t kTop = ~std::uint64_t{0};  // 2^64 - 1, the address -1

// The seven programs that read addresses through std::stoi.
inline const std::vector<std::string> kStoiPrograms = {
    "zorv_sorted",       "zorv_vesk_subtask1", "zorv_vesk_subtask2", "zorv_vesk_subtask3",
    "zorv_sorted_edges", "zorv_hash_up",       "zorv_hash_down"};

// The tokens joined by single spaces.
std::string join(const std::vector<std::string>& tokens);

// A count in the line form.
std::string line(std::uint64_t count);
inline const std::string kNoPairLine = "-1\n";

// An answer as std::optional: no value is the answer -1.
using Answer = std::optional<std::uint64_t>;

struct Instance {
  std::vector<std::uint64_t> used;
  std::uint64_t ea = 0;
  std::uint64_t eb = 0;
};

// Definition of the answer by visiting every address of the range.
// Precondition: ea <= eb and a range of at most a few thousand addresses.
Answer exhaustive_answer(const Instance& instance);

// Definition of the answer for a range of any width; the lowest free pair
// starts at ea or just above a used address. Precondition: ea <= eb.
Answer definition_answer(const Instance& instance);

// Entries of `used` in [ea, eb], each repetition counted.
std::uint64_t entries_in_range(const Instance& instance);

// Whether the entries of `used` in [ea, eb] are pairwise distinct.
bool distinct_in_range(const Instance& instance);

// A token whose groups fold to `value`: a random one of its many spellings
// (dropped leading zero groups, carries into the next group, a shifted-out
// ninth group, leading zeros; with `stoi_forms` also negative groups, '+'
// signs and trailing letters that std::stoi ignores). Without `stoi_forms`
// the token is digits and dots only, every group below 2^31.
std::string spell(std::uint64_t value, std::mt19937_64& rng, bool stoi_forms);

// One instance and the exact bytes a program prints for it.
struct Case {
  std::string input;
  std::string expected;
};

// Each case answered by `program` (stdout exactly, empty stderr, status 0).
void expect_answers(const std::string& program, const std::vector<Case>& cases);

// The instance as input text: n, x, the used addresses, a and b.
std::string input_text(const Instance& instance, std::int32_t x, std::mt19937_64& rng, bool stoi_forms);

}  // namespace address_tests
