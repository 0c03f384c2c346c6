#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "harness/run_solver.h"

namespace harness {

// A normal run: exactly `expected_out` on standard output, nothing on
// standard error, exit status 0.
::testing::AssertionResult Answered(const RunResult& run, std::string_view expected_out);

// The instance was refused as outside the program's domain: nothing on
// standard output, one line "invalid instance: ..." on standard error,
// exit status 1.
::testing::AssertionResult Rejected(const RunResult& run);

// Ended by an uncaught standard exception through the default terminate
// handler: its two-line message on standard error, nothing on standard
// output, killed by SIGABRT.
::testing::AssertionResult TerminatedBy(const RunResult& run, std::string_view exception_type,
                                        std::string_view what);

// Ended abnormally by SIGABRT with nothing on standard output and exactly
// `expected_err` on standard error.
::testing::AssertionResult Aborted(const RunResult& run, std::string_view expected_err);

// Printable form of a run, for failure messages.
std::string describe(const RunResult& run);

}  // namespace harness
