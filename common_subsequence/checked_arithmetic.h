#pragma once

// Signed 32-bit sums of input values, which for values other than 0 and 1
// can leave the range; such an instance is refused rather than wrapped.
namespace common_subsequence {

// x + y; rejects the instance when the sum is outside the int range.
int checked_add(int x, int y);

// x - y; rejects the instance when the difference is outside the int range.
int checked_subtract(int x, int y);

}  // namespace common_subsequence
