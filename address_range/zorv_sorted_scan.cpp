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

  // Once the input has run out, each missing used address, and a and b,
  // take the value of the last token: the range is then the one address
  // ea = eb and the answer is -1 however many copies there are. The copies
  // are not stored, so a huge count on a short input costs nothing.
  for (std::int32_t i = 0; i < count && std::cin >> token; ++i) used.push_back(dotted_value(token));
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
  // Past u = 2^64 - 1 the candidate 2^64 wraps to 0; no later u (a repeat of
  // 2^64 - 1) may take that for a gap below it.
  bool candidatePastTop = false;
  bool pairFound = false;
  std::uint64_t u = 0;
  for (auto it = first; it != used.end() && *it <= eb; ++it) {
    u = *it;
    R -= 1;
    if (!candidatePastTop && candidate < u && u - candidate >= 2) pairFound = true;
    candidate = u + 1;
    candidatePastTop = candidate == 0;
  }
  if (eb - u >= 2) pairFound = true;
  if (pairFound) {
    platform::write_bare_form(R);
  } else {
    platform::write_bare_form(-1);
  }
  return 0;
}
