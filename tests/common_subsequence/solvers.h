#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "harness/run_solver.h"

// The eight programs and the line end each writes after its answer.
namespace common_subsequence_test {

struct Solver {
  std::string_view program;
  std::string_view line_end;  // "" for the bare form, "\n" for the line and endl forms
};

inline constexpr Solver kBrute{"lcnds_brute", ""};
inline constexpr Solver kCubic{"lcnds_cubic", ""};
inline constexpr Solver kTable{"lcnds01_table", ""};
inline constexpr Solver kLinear{"lcnds01_linear", ""};
inline constexpr Solver kBsearch{"lcnds01_bsearch", "\n"};
inline constexpr Solver kBsearchNoEmpty{"lcnds01_bsearch_noempty", "\n"};
inline constexpr Solver kCount{"lcnds01_count", ""};
inline constexpr Solver kSameCut{"lcnds01_samecut", "\n"};

inline constexpr Solver kAllSolvers[] = {kBrute,  kCubic,          kTable, kLinear,
                                         kBsearch, kBsearchNoEmpty, kCount, kSameCut};

// The exact bytes of a normal answer.
inline std::string answer_bytes(const Solver& solver, long answer) {
  std::string bytes = std::to_string(answer);
  bytes += solver.line_end;
  return bytes;
}

// Runs the solver on the instance and returns its answer; a run that is not
// a normal answer in the solver's form (decimal, its line end, nothing on
// stderr, status 0) is a test failure and gives nullopt.
std::optional<long> answer_of(const Solver& solver, std::string_view input);

}  // namespace common_subsequence_test
