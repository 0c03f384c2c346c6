/*
 * Produces the inputs and the expected answers that solver runs are compared with. One reference
 * walks the whole range and the other works from the used addresses alone, so each can confirm the
 * other on small ranges; both give no value when no two neighbouring addresses are free. Input
 * text is built by writing each address in a random spelling that still folds to the same value,
 * then joining the tokens. The only state carried between calls is the caller's generator, so a
 * seed reproduces a text only if the calls and their flags come in the same order.
 */
#include "support.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace address_tests {

std::string join(const std::vector<std::string>& tokens) {
  std::string text;
  for (const std::string& token : tokens) {
    if (!text.empty()) text += ' ';
    text += token;
  }
  return text;
}

std::string line(std::uint64_t count) { return std::to_string(count) + "\n"; }

namespace {

// A linear search, so the used list may be unsorted and hold repeats.
bool is_used(const Instance& instance, std::uint64_t v) {
  return std::find(instance.used.begin(), instance.used.end(), v) != instance.used.end();
}

}  // namespace

Answer exhaustive_answer(const Instance& instance) {
  std::uint64_t free_count = 0;
  bool pair = false;
  bool previous_free = false;
  // The end is tested inside the loop because eb may be kTop: v <= eb would then always hold and v
  // would wrap to 0. With ea above eb the walk would wrap around too.
  for (std::uint64_t v = instance.ea;; ++v) {
    const bool free = !is_used(instance, v);
    if (free) ++free_count;
    if (free && previous_free) pair = true;
    previous_free = free;
    if (v == instance.eb) break;
  }
  if (!pair) return std::nullopt;
  // Cannot go below zero, since a pair means at least two free addresses. For 1 to 5 with 2 used,
  // 1, 3, 4 and 5 are free, giving 2.
  return free_count - 2;
}

Answer definition_answer(const Instance& instance) {
  const std::uint64_t ea = instance.ea;
  const std::uint64_t eb = instance.eb;
  // These candidates suffice: going down from any free pair, the run of free addresses ends at ea
  // or just above a used address, and the run's first two addresses are also a pair.
  std::vector<std::uint64_t> starts = {ea};
  for (const std::uint64_t u : instance.used) {
    // kTop is left out because u + 1 would wrap to 0.
    if (u != kTop && ea <= u + 1) starts.push_back(u + 1);
  }
  bool pair = false;
  for (const std::uint64_t v : starts) {
    // v < eb keeps v + 1 inside the range and stops it from wrapping.
    if (v < eb && !is_used(instance, v) && !is_used(instance, v + 1)) pair = true;
  }
  if (!pair) return std::nullopt;
  // A set, because a repeated address takes away only one free address. If nothing is used in the
  // whole space, the size wraps to 0 and the result is 2^64 - 2.
  std::set<std::uint64_t> distinct;
  for (const std::uint64_t u : instance.used) {
    if (ea <= u && u <= eb) distinct.insert(u);
  }
  // Addresses in the range, minus the distinct used ones, minus two; modulo
  // 2^64 only because the whole space has 2^64 addresses.
  return (eb - ea) + 1 - static_cast<std::uint64_t>(distinct.size()) - 2;
}

std::uint64_t entries_in_range(const Instance& instance) {
  return static_cast<std::uint64_t>(
      std::count_if(instance.used.begin(), instance.used.end(),
                    [&](std::uint64_t u) { return instance.ea <= u && u <= instance.eb; }));
}

bool distinct_in_range(const Instance& instance) {
  std::set<std::uint64_t> seen;
  for (const std::uint64_t u : instance.used) {
    // Entries outside the range are never inserted, so repeats there do not count.
    if (instance.ea <= u && u <= instance.eb && !seen.insert(u).second) return false;
  }
  return true;
}

std::string spell(std::uint64_t value, std::mt19937_64& rng, bool stoi_forms) {
  auto chance = [&](int percent) { return static_cast<int>(rng() % 100) < percent; };
  // Big-endian bytes; every rewrite below keeps the fold modulo 2^64.
  std::vector<std::int64_t> groups;
  for (int shift = 56; shift >= 0; shift -= 8)
    groups.push_back(static_cast<std::int64_t>((value >> shift) & 255));
  while (groups.size() > 1 && groups.front() == 0 && chance(85)) groups.erase(groups.begin());
  for (int step = static_cast<int>(rng() % 4); step > 0; --step) {
    const std::size_t i = rng() % groups.size();
    // Without stoi_forms a group must be positive to lend a unit, or it would turn negative. For
    // example 1.5 becomes 0.261, still 261.
    if (i + 1 < groups.size() && (stoi_forms || groups[i] > 0)) {
      // One unit of group i is worth 256 of group i + 1.
      groups[i] -= 1;
      groups[i + 1] += 256;
    } else if (groups.size() >= 2 && std::abs(groups[0] * 256 + groups[1]) < (std::int64_t{1} << 30)) {
      // Folds the top group into the next, so 1.2.3 becomes 258.3; the 2^30 bound leaves room for
      // later carries within an int.
      groups[1] += groups[0] * 256;
      groups.erase(groups.begin());
    }
  }
  // With eight groups, the top group counts modulo 256 and a ninth is shifted out.
  if (groups.size() == 8 && stoi_forms && chance(30)) groups[0] -= 256;
  // Exactly eight groups are required: only then does the extra one weigh 2^64 and vanish. Before
  // seven groups it would weigh 2^56 and change the address.
  if (groups.size() == 8 && chance(20))
    groups.insert(groups.begin(), static_cast<std::int64_t>(rng() % 1000));
  std::string token;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (i > 0) token += '.';
    const std::int64_t g = groups[i];
    // Signs and zeros go only before non-negative groups, as std::stoi rejects "+-5" and reads
    // "00-5" as 0.
    if (g >= 0 && stoi_forms && chance(5)) token += '+';
    if (g >= 0 && chance(5)) token += "00";
    token += std::to_string(g);
    if (stoi_forms && chance(5)) token += 'x';
  }
  return token;
}

void expect_answers(const std::string& program, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(program + " on " + c.input);
    EXPECT_TRUE(harness::Answered(harness::run_solver(program, c.input), c.expected));
  }
}

std::string input_text(const Instance& instance, std::int32_t x, std::mt19937_64& rng, bool stoi_forms) {
  std::vector<std::string> tokens = {std::to_string(instance.used.size()), std::to_string(x)};
  for (const std::uint64_t u : instance.used) tokens.push_back(spell(u, rng, stoi_forms));
  tokens.push_back(spell(instance.ea, rng, stoi_forms));
  tokens.push_back(spell(instance.eb, rng, stoi_forms));
  return join(tokens) + "\n";
}

}  // namespace address_tests
