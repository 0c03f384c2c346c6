#include "address_range/address_input.h"

#include <algorithm>
#include <iostream>
#include <new>
#include <string>

#include "platform/invalid_instance.h"

namespace address_range {

std::vector<std::int32_t> read_address() {
  std::string token;
  std::cin >> token;
  // The closing dot ends the last group like every other one.
  token += '.';
  std::vector<std::int32_t> groups;
  groups.reserve(static_cast<std::size_t>(std::count(token.begin(), token.end(), '.')));
  std::string group;
  for (const char c : token) {
    if (c == '.') {
      groups.push_back(std::stoi(group));
      group.clear();
    } else {
      group += c;
    }
  }
  return groups;
}

std::uint64_t address_value(const std::vector<std::int32_t>& groups) {
  std::uint64_t v = 0;
  for (const std::int32_t g : groups) v = v * 256 + static_cast<std::uint64_t>(g);
  return v;
}

std::uint64_t read_address_value() { return address_value(read_address()); }

CountAndX read_count_and_x() {
  CountAndX header{};
  std::cin >> header.n >> header.x;
  if (!std::cin) platform::reject_instance("n and x must be 32-bit integers");
  return header;
}

std::vector<std::uint64_t> read_used_addresses(std::int32_t n) {
  // Here std::vector could hold far more, so the 32-bit limit is applied by
  // hand; a negative n is a size beyond it as well.
  if (n < 0 || n > kMaxUsedAddresses) throw std::bad_alloc();
  const auto count = static_cast<std::size_t>(n);
  // Room is taken as addresses arrive, never for ones the input lacks: a
  // short input ends in the conversion of its missing token. The list
  // doubles, but never beyond n entries, so a complete input ends with the
  // list it always had.
  constexpr std::size_t kFirstRoom = 4096;
  std::vector<std::uint64_t> used;
  used.reserve(std::min(count, kFirstRoom));
  for (std::size_t i = 0; i < count; ++i) {
    if (used.size() == used.capacity()) used.reserve(std::min(count, 2 * used.size()));
    used.push_back(read_address_value());
  }
  return used;
}

AddressRange read_range() {
  AddressRange range{};
  range.ea = read_address_value();
  range.eb = read_address_value();
  return range;
}

}  // namespace address_range
