/*
 * Writes the failure line before std::abort, which raises SIGABRT and runs no atexit handlers.
 */
#include "platform/assert_handler.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void _assert(const char* expression, const char* source, unsigned line) {
  std::fprintf(stderr, "Assertion failed: %s, file %s, line %u\n", expression, source, line);
  std::abort();
}

}  // namespace platform
