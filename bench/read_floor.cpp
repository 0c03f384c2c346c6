// The least a solver must spend on an instance: its stream set-up and its
// standard extractions applied to every token, and nothing else. The
// benchmark runner times it beside each solver and prints the ratio, which
// means the same on any machine where absolute times do not.
//
//   read_floor MODE < instance
//
// MODE names the set-up and the extractions of a family of solvers (see
// kModes). Prints the number of tokens read and a checksum of them, one line.
// No stack reserve is linked in: the re-execution it costs is the solvers'
// own overhead, and the ratio shows it.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/stream_setup.h"

namespace {

struct Tally {
  std::uint64_t tokens = 0;
  std::uint64_t checksum = 0;
};

template <class Integer>
void add_integer(Tally& tally, Integer value) {
  ++tally.tokens;
  tally.checksum += static_cast<std::uint64_t>(value);
}

// Length and first byte: enough to depend on every extraction, without a
// pass over the bytes that would add to the floor.
void add_string(Tally& tally, const std::string& token) {
  ++tally.tokens;
  tally.checksum += token.size();
  if (!token.empty()) tally.checksum += static_cast<unsigned char>(token.front());
}

template <class Integer>
void read_integers(Tally& tally, int count) {
  for (int i = 0; i < count; ++i) {
    Integer value{};
    if (!(std::cin >> value)) return;
    add_integer(tally, value);
  }
}

void read_strings_to_end(Tally& tally) {
  std::string token;
  while (std::cin >> token) add_string(tally, token);
}

// Tree instances and sequence pairs: 32-bit integers throughout.
void read_int32s(Tally& tally) {
  std::int32_t value{};
  while (std::cin >> value) add_integer(tally, value);
}

// A cyclic palindrome solver reads its one token and nothing after it.
void read_one_string(Tally& tally) {
  std::string token;
  if (std::cin >> token) add_string(tally, token);
}

// Address instances: n and x, then every address as a string.
template <class Header>
void read_addresses(Tally& tally) {
  read_integers<Header>(tally, 2);
  read_strings_to_end(tally);
}

struct Mode {
  std::string_view name;
  void (*set_up_streams)();
  void (*read)(Tally&);
};

constexpr Mode kModes[] = {
    {"unsynchronised-ints", platform::use_unsynchronised_streams, read_int32s},
    {"plain-ints", platform::use_plain_streams, read_int32s},
    {"fixed-precision-string", platform::use_fixed_precision_streams, read_one_string},
    {"unsynchronised-string", platform::use_unsynchronised_streams, read_one_string},
    {"plain-addresses", platform::use_plain_streams, read_addresses<std::int32_t>},
    {"unsynchronised-addresses-u64-header", platform::use_unsynchronised_streams, read_addresses<std::uint64_t>},
};

int usage() {
  std::fputs("usage: read_floor MODE < instance\nmodes:", stderr);
  for (const Mode& mode : kModes) std::fprintf(stderr, " %.*s", static_cast<int>(mode.name.size()), mode.name.data());
  std::fputs("\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return usage();
  const std::string_view wanted = argv[1];
  for (const Mode& mode : kModes) {
    if (mode.name != wanted) continue;
    mode.set_up_streams();
    Tally tally;
    mode.read(tally);
    std::cout << tally.tokens << ' ' << tally.checksum << '\n';
    return 0;
  }
  return usage();
}
