/*
 * Judges how a finished solver run ended and explains any mismatch in a form fit for a test log.
 * Each check compares both streams and the way the process ended, and returns a gtest assertion
 * result whose failure message states the expected ending and then the actual one through
 * describe. TerminatedBy only builds the expected message and leaves the comparison to Aborted.
 * Arbitrary bytes go through quoted before they reach a message.
 */
#include "harness/expectations.h"

#include <signal.h>

#include <sstream>

namespace harness {
namespace {

std::string quoted(std::string_view bytes) {
  std::string text = "\"";
  for (const char c : bytes) {
    // The unsigned value is needed for the range test and the shifts below, since a char from 0x80
    // up may be negative. Byte c3 becomes \xc3 from the digits at 12 and 3.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      text += "\\n";
    } else if (c == '"' || c == '\\') {
      text += '\\';
      text += c;
    } else if (byte < 32 || byte > 126) {
      static const char digits[] = "0123456789abcdef";
      text += "\\x";
      text += digits[byte >> 4];
      text += digits[byte & 15];
    } else {
      text += c;
    }
  }
  return text + "\"";
}

}  // namespace

std::string describe(const RunResult& run) {
  std::ostringstream text;
  // Long output is cut to keep messages readable: stdout at 400 bytes with dots to mark the cut,
  // stderr at 2000 bytes without a mark.
  text << "stdout " << quoted(run.out.substr(0, 400)) << (run.out.size() > 400 ? "..." : "") << ", stderr "
       << quoted(run.err.substr(0, 2000)) << ", ";
  if (run.term_signal != 0) {
    text << "killed by signal " << run.term_signal;
  } else {
    text << "exit status " << run.exit_code;
  }
  return text.str();
}

::testing::AssertionResult Answered(const RunResult& run, std::string_view expected_out) {
  if (run.out == expected_out && run.err.empty() && run.term_signal == 0 && run.exit_code == 0) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "expected stdout " << quoted(expected_out)
                                       << " with empty stderr and exit status 0; got " << describe(run);
}

::testing::AssertionResult Rejected(const RunResult& run) {
  const std::string_view err = run.err;
  // The first newline must also be the last byte, which rules out both a second line and a missing
  // line end. The empty case is tested first because size() - 1 would wrap around to npos and
  // match a failed find.
  const bool one_line = !err.empty() && err.find('\n') == err.size() - 1;
  if (run.out.empty() && one_line && err.starts_with("invalid instance: ") && run.term_signal == 0 &&
      run.exit_code == 1) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "expected no stdout, one line \"invalid instance: ...\" on stderr and exit status 1; got "
         << describe(run);
}

::testing::AssertionResult Aborted(const RunResult& run, std::string_view expected_err) {
  if (run.out.empty() && run.err == expected_err && run.term_signal == SIGABRT) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "expected no stdout, stderr " << quoted(expected_err)
                                       << " and an abort; got " << describe(run);
}

::testing::AssertionResult TerminatedBy(const RunResult& run, std::string_view exception_type,
                                        std::string_view what) {
  // This is the text libstdc++ prints for an uncaught std::exception, so the type name and what()
  // must match to the byte.
  std::string expected_err = "terminate called after throwing an instance of '";
  expected_err += exception_type;
  expected_err += "'\n  what():  ";
  expected_err += what;
  expected_err += "\n";
  return Aborted(run, expected_err);
}

}  // namespace harness
