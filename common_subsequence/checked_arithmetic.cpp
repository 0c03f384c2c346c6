/*
 * Relies on built-ins that report overflow, where plain signed arithmetic would be undefined, and
 * rejects the instance on it.
 */
#include "common_subsequence/checked_arithmetic.h"

#include "platform/invalid_instance.h"

namespace common_subsequence {

int checked_add(int x, int y) {
  int sum = 0;
  if (__builtin_add_overflow(x, y, &sum)) platform::reject_instance("sum beyond the signed 32-bit range");
  return sum;
}

// Order matters: 0 minus -2147483648 is refused, yet -2147483648 minus 0 fits.
int checked_subtract(int x, int y) {
  int difference = 0;
  if (__builtin_sub_overflow(x, y, &difference)) {
    platform::reject_instance("difference beyond the signed 32-bit range");
  }
  return difference;
}

}  // namespace common_subsequence
