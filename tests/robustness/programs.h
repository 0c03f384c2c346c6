#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "harness/run_solver.h"

// The 36 programs and, for each, the ways a run may end by its definition:
// an answer in its own form, the refusal of an instance outside its domain,
// or one of the failures stated for it.
namespace robustness {

enum class Subsystem { tree_paths, cyclic_palindrome, common_subsequence, address_range };

struct Program {
  std::string_view name;
  Subsystem subsystem;
  std::string_view line_end;  // after the answer: "" (bare form) or "\n"
};

// Test names and failure messages show the program's name.
void PrintTo(const Program& program, std::ostream* out);

// All 36, subsystem by subsystem.
const std::vector<Program>& all_programs();

// Empty when `run` on `input` ended in one of the ways `program` may end;
// otherwise what was wrong with it. Stated failures: for the address programs
// that convert groups with std::stoi, its std::invalid_argument or
// std::out_of_range; std::bad_alloc only from the programs that create a
// list of n used addresses, and only for an n read as negative or above
// 536870911; the failed limit check of a subtask program.
std::string unexpected_ending(const Program& program, std::string_view input, const harness::RunResult& run);

}  // namespace robustness
