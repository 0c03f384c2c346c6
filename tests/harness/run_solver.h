#pragma once

#include <sys/resource.h>

#include <optional>
#include <string>
#include <string_view>

namespace harness {

struct RunOptions {
  // Applied to the child before it starts the solver, as a shell's ulimit -s would.
  std::optional<rlim_t> stack_soft_limit = std::nullopt;
  std::optional<rlim_t> stack_hard_limit = std::nullopt;
  // RLIMIT_AS of the child, soft and hard, as ulimit -v would: an allocation
  // beyond it fails. Not applied in the sanitizer configuration, whose shadow
  // memory alone reserves far more address space than any such cap; there
  // the sanitizer runtime refuses any one allocation of half the cap instead.
  std::optional<rlim_t> address_space_limit = std::nullopt;
  // Standard input opened from this path instead of being fed `input`.
  std::optional<std::string> stdin_path = std::nullopt;
  // Standard input a non-blocking pipe that holds `input` (under 64 KB)
  // while its writer stays and writes no more: once `input` is read, every
  // read fails with EAGAIN.
  bool stdin_runs_dry = false;
  // Where standard output goes: captured in RunResult::out; opened from
  // stdout_path; closed (as a shell's >&- does); or a pipe whose reader has
  // gone before the solver writes.
  enum class Stdout { captured, to_path, closed, reader_gone };
  Stdout stdout_setup = Stdout::captured;
  std::string stdout_path = {};
};

// Whether address_space_limit takes effect in this build.
bool address_space_limit_applies();

struct RunResult {
  std::string out;
  std::string err;
  int exit_code = -1;   // set when the process exited
  int term_signal = 0;  // set when a signal ended it
};

// For bulk cross-checks: the child starts with the 256 MB stack already in
// force, so the solver does not re-execute itself to get it, which halves the
// cost of a run. The re-execution itself is tested from an 8 MB limit.
inline const RunOptions kStackAlreadyReserved{.stack_soft_limit = rlim_t{256} << 20};

// Short inputs, which must never make a solver hold much memory: as
// kStackAlreadyReserved, with the address space capped at 512 MB, so that a
// solver sizing storage from a count it has read, before the values behind
// it have arrived, fails under the cap instead of taking the machine's memory.
inline constexpr rlim_t kShortInputAddressCap = rlim_t{512} << 20;
inline const RunOptions kCappedShortInput{.stack_soft_limit = rlim_t{256} << 20,
                                          .address_space_limit = kShortInputAddressCap};

// Full path of a built solver.
std::string solver_path(std::string_view program);

// Starts the solver with no arguments, feeds it `input` on standard input
// (then end of input) and waits for it to end. Standard output is captured
// unless `options` sends it elsewhere.
RunResult run_solver(std::string_view program, std::string_view input, const RunOptions& options = {});

}  // namespace harness
