#include "platform/io_failure.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace platform {
namespace {

[[noreturn]] void fail_with_system_reason(const char* what, int reason) {
  std::fprintf(stderr, "%s: %s\n", what, std::strerror(reason));
  std::_Exit(kInputOutputFailureStatus);
}

}  // namespace

void require_readable_input() {
  const int reason = errno;
  if (std::cin.bad() || std::ferror(stdin) != 0) fail_with_system_reason("cannot read standard input", reason);
}

void require_answer_written() {
  // errno is not cleared first: an endl form has flushed already, and its
  // failed write left the reason there.
  std::cout.flush();
  const int reason = errno;
  if (!std::cout) fail_with_system_reason("cannot write the answer", reason);
}

}  // namespace platform
