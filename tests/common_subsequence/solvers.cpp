/*
 * Turns a solver's output into a number only once the run and its bytes pass the form checks; a
 * failed check is recorded without ending the test, and the caller goes on with nullopt.
 */
#include "solvers.h"

#include <gtest/gtest.h>

#include "harness/expectations.h"

namespace common_subsequence_test {

std::optional<long> answer_of(const Solver& solver, std::string_view input) {
  const harness::RunResult run = harness::run_solver(solver.program, input, harness::kStackAlreadyReserved);
  std::string_view out = run.out;
  const bool shaped = run.err.empty() && run.term_signal == 0 && run.exit_code == 0 &&
                      out.ends_with(solver.line_end) && out.size() > solver.line_end.size();
  if (shaped) {
    out.remove_suffix(solver.line_end.size());
    std::size_t digits = out.front() == '-' ? 1 : 0;
    const std::size_t sign = digits;
    while (digits < out.size() && out[digits] >= '0' && out[digits] <= '9') ++digits;
    // A lone "-" leaves digits equal to sign and is refused; "-5" ends with digits 2, sign 1.
    if (digits == out.size() && digits > sign) return std::stol(std::string(out));
  }
  ADD_FAILURE() << solver.program << " on " << input << ": not an answer: " << harness::describe(run);
  return std::nullopt;
}

}  // namespace common_subsequence_test
