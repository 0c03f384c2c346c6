// A solver whose traversals recurse once per vertex of its input asks for a
// 256 MB main-thread stack. Here the main thread's stack may grow only up to
// the soft RLIMIT_STACK in force when the program was started (8 MB from an
// ordinary shell), so before main runs, and before any input is read, the
// soft limit is raised to the reserve and the program re-executes itself
// once. The new image starts with the limit already in force, so it does not
// do it again. Where the limit cannot be raised, or the re-execution fails,
// the program simply runs with the stack it has.
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr rlim_t kMainStackReserve = rlim_t{256} * 1024 * 1024;

// glibc passes the process arguments to ELF constructors.
__attribute__((constructor)) void reserve_main_stack(int /*argc*/, char** argv, char** /*envp*/) {
  rlimit limit{};
  if (getrlimit(RLIMIT_STACK, &limit) != 0) return;
  if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= kMainStackReserve) return;
  const rlim_t wanted =
      (limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= kMainStackReserve) ? kMainStackReserve
                                                                                : limit.rlim_max;
  if (wanted <= limit.rlim_cur) return;
  limit.rlim_cur = wanted;
  if (setrlimit(RLIMIT_STACK, &limit) != 0) return;
  if (argv == nullptr) return;
  execv("/proc/self/exe", argv);
  // Still here: run on the stack we have.
}

}  // namespace
