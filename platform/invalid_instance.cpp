/*
 * Prints the reason, then leaves through std::_Exit, which skips destructors and atexit handlers.
 */
#include "platform/invalid_instance.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void reject_instance(std::string_view reason) {
  // A string_view need not end in a null, so the precision bounds the read.
  std::fprintf(stderr, "invalid instance: %.*s\n", static_cast<int>(reason.size()), reason.data());
  std::_Exit(1);
}

}  // namespace platform
