// Free address range by a scan of the sorted used addresses from the first
// one at or above ea, with an address parser that works on single
// characters and never fails.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "platform/answer_forms.h"
#include "platform/invalid_instance.h"
#include "platform/stream_setup.h"

namespace {

std::uint64_t n;
std::uint64_t x;
std::string token;
std::vector<std::uint64_t> used;

// Groups folded base 256 and digits base 10, all modulo 2^64; every byte
// other than '.' counts as a digit worth (byte - 48), bytes as signed 8-bit.
std::uint64_t dotted_value(std::string address) {
  std::uint64_t acc = 0;
  std::uint64_t piece = 0;
  for (const char c : address) {
    const auto ch = static_cast<signed char>(c);
    if (ch == '.') {
      acc = acc * 256 + piece;
      piece = 0;
    } else {
      piece = piece * 10 + static_cast<std::uint64_t>(ch - 48);
    }
  }
  return acc * 256 + piece;
}

}  // namespace

int main() {
  platform::use_unsynchronised_streams();
  std::cin >> n >> x;
  if (!std::cin) platform::reject_instance("n and x must be unsigned 64-bit integers");
  const auto count = static_cast<std::int32_t>(static_cast<std::uint32_t>(n));

  // Once the input has run out, every further used address, and a and b,
  // take the value of the last token. Two such copies show the scan all it
  // can tell apart (a repeat, and the step past 2^64 - 1); any further copy
  // only lowers R, so it is counted instead of stored, and a huge count on a
  // short input needs no memory for it.
  std::uint64_t unstoredCopies = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    if (!(std::cin >> token) && i + 2 < count) {
      used.push_back(dotted_value(token));
      used.push_back(dotted_value(token));
      unstoredCopies = static_cast<std::uint64_t>(count - i - 2);
      break;
    }
    used.push_back(dotted_value(token));
  }
  std::cin >> token;
  const std::uint64_t ea = dotted_value(token);
  std::cin >> token;
  const std::uint64_t eb = dotted_value(token);

  std::sort(used.begin(), used.end());
  std::uint64_t R = eb - ea - 1;
  const auto first = std::lower_bound(used.begin(), used.end(), ea);
  if (first == used.end() || *first > eb) {
    if (ea < eb) {
      platform::write_bare_form(R);
    } else {
      platform::write_bare_form(-1);
    }
    return 0;
  }
  std::uint64_t candidate = ea;
  bool pairFound = false;
  std::uint64_t u = 0;
  for (auto it = first; it != used.end() && *it <= eb; ++it) {
    u = *it;
    R -= 1;
    if (candidate < u && u - candidate >= 2) pairFound = true;
    candidate = u + 1;
  }
  // The unstored copies equal ea and eb, so they lie in the range.
  R -= unstoredCopies;
  if (eb - u >= 2) pairFound = true;
  if (pairFound) {
    platform::write_bare_form(R);
  } else {
    platform::write_bare_form(-1);
  }
  return 0;
}
