/*
 * Lists the solver programs under test and decides whether a run on arbitrary input ended in an
 * accepted way. unexpected_ending returns an empty string for a well-formed answer, for a rejected
 * instance, or for one of the specific aborts that certain address_range programs are allowed.
 * Anything else comes back as a description of the run. The name, subsystem and line end stored
 * for each program in the table steer these decisions, so a new entry must have all three right.
 */
#include "programs.h"

#include <signal.h>

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "harness/expectations.h"

namespace robustness {
namespace {

using enum Subsystem;

// An optional minus sign, then one or more decimal digits.
bool is_decimal_integer(std::string_view text) {
  // A lone minus sign leaves nothing and is refused. Size isn't limited, and leading zeros pass.
  if (text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_answer(const Program& program, const harness::RunResult& run) {
  if (run.term_signal != 0 || run.exit_code != 0 || !run.err.empty()) return false;
  const std::string_view out = run.out;
  // The line end is checked first, so the subtraction can't go below zero. With an empty line end
  // the whole output must be digits, and "3\n" is then no answer.
  return out.ends_with(program.line_end) && is_decimal_integer(out.substr(0, out.size() - program.line_end.size()));
}

// Goes by prefix, so it also decides which programs may end with the report from
// limit_check_report.
bool is_subtask(std::string_view name) { return name.starts_with("zorv_vesk_subtask"); }

// The programs whose list of used addresses is created for n entries.
bool creates_used_list(std::string_view name) {
  return name == "zorv_sorted" || name == "zorv_sorted_edges" || is_subtask(name);
}

// Names other than the first two get the third text, so callers must check is_subtask first.
std::string limit_check_report(std::string_view name) {
  if (name == "zorv_vesk_subtask1") return "Assertion failed: x == 1 && n <= 256, file zorv_vesk_subtask1, line 33\n";
  if (name == "zorv_vesk_subtask2") return "Assertion failed: x <= 1 || ea / p == eb / p, file zorv_vesk_subtask2, line 43\n";
  return "Assertion failed: x <= 3 || ea / p == eb / p, file zorv_vesk_subtask3, line 43\n";
}

// n as the solver's own int extraction reads it, when it can.
bool count_beyond_list(std::string_view input) {
  std::istringstream in{std::string(input)};
  std::int32_t n = 0;
  // Extraction skips leading white space and stops at the first non-digit, so "12abc" counts as
  // 12. Text that isn't a number, or one too large for 32 bits such as 3000000000, fails and
  // returns false.
  if (!(in >> n)) return false;
  return n < 0 || n > 536870911;
}

}  // namespace

// gtest finds this by argument-dependent lookup and uses it to show a Program by name in its
// messages.
void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

// The table is built on the first call, so it can be used during static initialisation, for
// instance while tests are being registered.
const std::vector<Program>& all_programs() {
  static const std::vector<Program> programs = {
      {"pathpack_full", tree_paths, "\n"},
      {"pathpack_full_slow", tree_paths, "\n"},
      {"pathpack_search", tree_paths, "\n"},
      {"pathpack_search_atmost", tree_paths, "\n"},
      {"pathpack_search_long", tree_paths, "\n"},
      {"pathpack_greedy", tree_paths, "\n"},
      {"pathpack_pairs", tree_paths, "\n"},
      {"pathpack_enum", tree_paths, "\n"},
      {"cycpal_hash64", cyclic_palindrome, "\n"},
      {"cycpal_hash_mod", cyclic_palindrome, "\n"},
      {"cycpal_hash64_capped", cyclic_palindrome, "\n"},
      {"cycpal_manacher", cyclic_palindrome, "\n"},
      {"cycpal_manacher_even", cyclic_palindrome, "\n"},
      {"cycpal_manacher_odd", cyclic_palindrome, "\n"},
      {"cycpal_naive", cyclic_palindrome, "\n"},
      {"cycpal_naive_nofit", cyclic_palindrome, "\n"},
      {"cycpal_naive_fit_last", cyclic_palindrome, "\n"},
      {"cycpal_naive_capped", cyclic_palindrome, "\n"},
      {"cycpal_naive_half", cyclic_palindrome, "\n"},
      {"cycpal_random", cyclic_palindrome, "\n"},
      {"lcnds_brute", common_subsequence, ""},
      {"lcnds_cubic", common_subsequence, ""},
      {"lcnds01_table", common_subsequence, ""},
      {"lcnds01_linear", common_subsequence, ""},
      {"lcnds01_bsearch", common_subsequence, "\n"},
      {"lcnds01_bsearch_noempty", common_subsequence, "\n"},
      {"lcnds01_count", common_subsequence, ""},
      {"lcnds01_samecut", common_subsequence, "\n"},
      {"zorv_sorted", address_range, "\n"},
      {"zorv_vesk_subtask1", address_range, "\n"},
      {"zorv_vesk_subtask2", address_range, "\n"},
      {"zorv_vesk_subtask3", address_range, "\n"},
      {"zorv_sorted_edges", address_range, "\n"},
      {"zorv_hash_up", address_range, "\n"},
      {"zorv_hash_down", address_range, "\n"},
      {"zorv_sorted_scan", address_range, ""},
  };
  return programs;
}

std::string unexpected_ending(const Program& program, std::string_view input, const harness::RunResult& run) {
  if (is_answer(program, run) || harness::Rejected(run)) return {};
  const std::string_view name = program.name;
  // The allowances below belong to one subsystem, and zorv_sorted_scan is left out of them, so it
  // must answer or reject like the other programs.
  if (program.subsystem == address_range && name != "zorv_sorted_scan") {
    // std::stoi throws the first type when it finds no number and the second when the value
    // doesn't fit an int.
    if (harness::TerminatedBy(run, "std::invalid_argument", "stoi") ||
        harness::TerminatedBy(run, "std::out_of_range", "stoi")) {
      return {};
    }
    // Running out of memory is accepted only when the input itself asks for such a count, so the
    // same abort on an ordinary count is still reported.
    if (creates_used_list(name) && count_beyond_list(input) &&
        harness::TerminatedBy(run, "std::bad_alloc", "std::bad_alloc")) {
      return {};
    }
    if (is_subtask(name) && harness::Aborted(run, limit_check_report(name))) return {};
  }
  // The description always starts with "stdout", so it can't be mistaken for the empty string that
  // means acceptance.
  return harness::describe(run);
}

}  // namespace robustness
