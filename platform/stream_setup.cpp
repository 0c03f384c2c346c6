/*
 * Adjusts stream state that the whole process shares, so a choice holds for all later input and
 * output.
 */
#include "platform/stream_setup.h"

#include <iostream>

namespace platform {

void use_plain_streams() {}

void use_unsynchronised_streams() {
  // Once input or output has occurred, the effect of this call is implementation-defined.
  std::ios_base::sync_with_stdio(false);
  std::cin.tie(nullptr);
}

void use_fixed_precision_streams() {
  std::cerr.precision(15);
  std::cerr.setf(std::ios_base::fixed, std::ios_base::floatfield);
  std::cout.precision(15);
  std::cout.setf(std::ios_base::fixed, std::ios_base::floatfield);
  std::ios_base::sync_with_stdio(false);
}

}  // namespace platform
