#include "platform/invalid_instance.h"

#include <cstdio>
#include <cstdlib>

#include "platform/io_failure.h"

namespace platform {

void reject_instance(std::string_view reason) {
  // An input cut off by a read error is no fault of the instance.
  require_readable_input();
  std::fprintf(stderr, "invalid instance: %.*s\n", static_cast<int>(reason.size()), reason.data());
  std::_Exit(1);
}

}  // namespace platform
