#include "harness/run_solver.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace harness {
namespace {

// Reads errno when called, so it must directly follow the failed call.
[[noreturn]] void fail(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

void make_pipe(int fds[2]) {
  // Close-on-exec keeps the original pipe ends out of the solver. If it inherited the write end of
  // its own input pipe, it would never see end of input. The copies made by dup2 don't carry the
  // flag.
  if (pipe2(fds, O_CLOEXEC) != 0) fail("pipe2");
}

// The child's environment: the harness's own, and where an address-space
// cap is asked for but cannot apply (the sanitizer build), ASAN_OPTIONS
// extended so that the runtime refuses any one allocation of half the cap:
// a solver sizing storage from a count alone then fails there too.
std::vector<std::string> child_environment(const RunOptions& options) {
  std::vector<std::string> env;
  std::string asan_options;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    if (text.starts_with("ASAN_OPTIONS=")) {
      asan_options = text.substr(std::strlen("ASAN_OPTIONS="));
    } else {
      env.emplace_back(text);
    }
  }
  if (options.address_space_limit && !address_space_limit_applies()) {
    if (!asan_options.empty()) asan_options += ':';
    asan_options += "max_allocation_size_mb=" + std::to_string(*options.address_space_limit / 2 >> 20);
  }
  if (!asan_options.empty()) env.push_back("ASAN_OPTIONS=" + asan_options);
  return env;
}

}  // namespace

bool address_space_limit_applies() {
#ifdef HARNESS_SANITIZED
  return false;
#else
  return true;
#endif
}

std::string solver_path(std::string_view program) { return std::string(SOLVER_DIR) + "/" + std::string(program); }

RunResult run_solver(std::string_view program, std::string_view input, const RunOptions& options) {
  // A solver may stop reading early; its closed pipe must not kill the tests.
  static const bool sigpipe_ignored = [] { return signal(SIGPIPE, SIG_IGN) != SIG_ERR; }();
  (void)sigpipe_ignored;

  const std::string path = solver_path(program);
  // Made before the fork: the child only calls what is safe after it.
  const std::vector<std::string> env = child_environment(options);
  std::vector<char*> envp;
  for (const std::string& entry : env) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  int in_pipe[2], out_pipe[2], err_pipe[2];
  make_pipe(in_pipe);
  make_pipe(out_pipe);
  make_pipe(err_pipe);

  if (options.stdin_runs_dry) {
    if (write(in_pipe[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) fail("write");
    if (fcntl(in_pipe[0], F_SETFL, fcntl(in_pipe[0], F_GETFL) | O_NONBLOCK) != 0) fail("fcntl");
  }

  const pid_t pid = fork();
  if (pid < 0) fail("fork");
  if (pid == 0) {
    signal(SIGPIPE, SIG_DFL);
    if (options.stack_soft_limit || options.stack_hard_limit) {
      rlimit limit{};
      getrlimit(RLIMIT_STACK, &limit);
      if (options.stack_hard_limit) limit.rlim_max = *options.stack_hard_limit;
      if (options.stack_soft_limit) limit.rlim_cur = *options.stack_soft_limit;
      if (setrlimit(RLIMIT_STACK, &limit) != 0) _exit(126);
    }
    if (options.address_space_limit && address_space_limit_applies()) {
      const rlimit cap{*options.address_space_limit, *options.address_space_limit};
      if (setrlimit(RLIMIT_AS, &cap) != 0) _exit(126);
    }
    if (options.stdin_path) {
      const int fd = open(options.stdin_path->c_str(), O_RDONLY);
      if (fd < 0 || dup2(fd, STDIN_FILENO) < 0) _exit(126);
    } else {
      dup2(in_pipe[0], STDIN_FILENO);
    }
    switch (options.stdout_setup) {
      case RunOptions::Stdout::captured:
      case RunOptions::Stdout::reader_gone:
        dup2(out_pipe[1], STDOUT_FILENO);
        break;
      case RunOptions::Stdout::to_path: {
        const int fd = open(options.stdout_path.c_str(), O_WRONLY);
        if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0) _exit(126);
        break;
      }
      case RunOptions::Stdout::closed:
        close(STDOUT_FILENO);
        break;
    }
    dup2(err_pipe[1], STDERR_FILENO);
    char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
    execve(path.c_str(), argv, envp.data());
    _exit(127);
  }
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);
  int open_outputs = 2;
  if (options.stdout_setup == RunOptions::Stdout::reader_gone) {
    // The solver only writes once it has read its input, which comes later.
    close(out_pipe[0]);
    out_pipe[0] = -1;
    --open_outputs;
  }

  RunResult result;
  int in_fd = in_pipe[1];
  // Never block on a full input pipe while the solver waits for us to read.
  fcntl(in_fd, F_SETFL, fcntl(in_fd, F_GETFL) | O_NONBLOCK);
  size_t written = 0;
  // The writer that stays, closed once the solver has ended.
  const int dry_writer = options.stdin_runs_dry ? in_fd : -1;
  if (input.empty() || options.stdin_path || options.stdin_runs_dry) {
    if (dry_writer < 0) close(in_fd);
    in_fd = -1;
  }
  char buffer[65536];
  while (open_outputs > 0 || in_fd >= 0) {
    pollfd fds[3] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}, {in_fd, POLLOUT, 0}};
    if (poll(fds, 3, -1) < 0) {
      if (errno == EINTR) continue;
      fail("poll");
    }
    for (int k = 0; k < 2; ++k) {
      if (fds[k].fd < 0 || fds[k].revents == 0) continue;
      const ssize_t got = read(fds[k].fd, buffer, sizeof buffer);
      if (got > 0) {
        (k == 0 ? result.out : result.err).append(buffer, static_cast<size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        close(fds[k].fd);
        (k == 0 ? out_pipe[0] : err_pipe[0]) = -1;
        --open_outputs;
      }
    }
    if (in_fd >= 0 && fds[2].revents != 0) {
      const ssize_t put = write(in_fd, input.data() + written, input.size() - written);
      if (put > 0) written += static_cast<size_t>(put);
      if ((put < 0 && errno != EINTR && errno != EAGAIN) || written == input.size()) {
        close(in_fd);
        in_fd = -1;
      }
    }
  }

  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) fail("waitpid");
  }
  if (dry_writer >= 0) close(dry_writer);
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.term_signal = WTERMSIG(status);
  return result;
}

}  // namespace harness
