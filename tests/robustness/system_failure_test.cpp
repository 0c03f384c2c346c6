// Every program on an instance it answers, when the system fails it:
// an answer that cannot be written, or an input that cannot be read, is
// never reported as success, and is told apart from a refused instance by
// its own status. A reader that goes away early is not such a failure: the
// broken pipe ends the run as it always has.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "harness/expectations.h"
#include "harness/run_solver.h"
#include "programs.h"

namespace robustness {
namespace {

using Stdout = harness::RunOptions::Stdout;

// The shipped example of the program's problem, or for lcnds01_count, which
// refuses its values, a 0/1 instance: an input that the program answers.
std::string answered_instance(const Program& program) {
  if (program.name == "lcnds01_count") return "4\n0 1 0 1\n3\n0 0 1\n";
  const char* name = "";
  switch (program.subsystem) {
    case Subsystem::tree_paths: name = "tree_paths.txt"; break;
    case Subsystem::cyclic_palindrome: name = "cyclic_palindrome.txt"; break;
    case Subsystem::common_subsequence: name = "common_subsequence.txt"; break;
    case Subsystem::address_range: name = "address_range.txt"; break;
  }
  std::ifstream file(std::filesystem::path(EXAMPLES_DIR) / name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

enum class Ending { answer, failure, broken_pipe };

struct SystemFault {
  std::string_view what;
  harness::RunOptions options;
  Ending ending;
  std::string_view err = {};  // for a failure: the one line on standard error, with status 74
};

const SystemFault kFaults[] = {
    {"nothing failing", {}, Ending::answer},
    {"standard output on a full device", {.stdout_setup = Stdout::to_path, .stdout_path = "/dev/full"},
     Ending::failure, "cannot write the answer: No space left on device\n"},
    {"standard output closed", {.stdout_setup = Stdout::closed}, Ending::failure,
     "cannot write the answer: Bad file descriptor\n"},
    {"standard input a directory", {.stdin_path = "/"}, Ending::failure,
     "cannot read standard input: Is a directory\n"},
    // Fed the first half of the instance: reads fail inside the instance.
    {"standard input that runs dry while its writer stays", {.stdin_runs_dry = true}, Ending::failure,
     "cannot read standard input: Resource temporarily unavailable\n"},
    {"standard output a pipe whose reader has gone", {.stdout_setup = Stdout::reader_gone}, Ending::broken_pipe},
};

class SystemFailures : public ::testing::TestWithParam<Program> {};

TEST_P(SystemFailures, EndWithTheirOwnStatusAndReason) {
  const Program& program = GetParam();
  const std::string input = answered_instance(program);
  ASSERT_FALSE(input.empty());
  for (const SystemFault& fault : kFaults) {
    const std::string_view fed = fault.options.stdin_runs_dry ? std::string_view(input).substr(0, input.size() / 2)
                                                              : std::string_view(input);
    const harness::RunResult run = harness::run_solver(program.name, fed, fault.options);
    const std::string seen = std::string(fault.what) + ": " + harness::describe(run);
    switch (fault.ending) {
      case Ending::answer:
        EXPECT_TRUE(run.exit_code == 0 && run.term_signal == 0 && run.err.empty() && !run.out.empty()) << seen;
        break;
      case Ending::failure:
        EXPECT_TRUE(run.exit_code == 74 && run.err == fault.err && run.out.empty())
            << seen << "; expected status 74 and stderr " << fault.err;
        break;
      case Ending::broken_pipe:
        EXPECT_TRUE(run.term_signal == SIGPIPE && run.err.empty()) << seen;
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, SystemFailures, ::testing::ValuesIn(all_programs()),
                         [](const ::testing::TestParamInfo<Program>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace robustness
