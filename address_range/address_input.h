#pragma once

#include <cstdint>
#include <vector>

// Reading one instance of the free address problem from standard input:
// n and x, the used addresses, then the range addresses a and b.
namespace address_range {

// The next token of standard input (by the string extraction; an exhausted
// input gives the empty token) as an address value: the token split at its
// dots, each group converted by std::stoi's rules and folded base 256 modulo
// 2^64 at once, a negative group borrowing from the ones before it. A group
// that std::stoi cannot convert throws std::invalid_argument or
// std::out_of_range, as std::stoi would, the first such group deciding;
// nothing catches either.
std::uint64_t read_address_value();

struct CountAndX {
  std::int32_t n;
  std::int32_t x;
};

// n and then x as signed 32-bit integers. Input that does not begin with two
// of them is rejected as an invalid instance.
CountAndX read_count_and_x();

// The largest count of used addresses that the list can hold: the
// max_size() of a std::vector<std::uint64_t> on the 32-bit target.
inline constexpr std::int32_t kMaxUsedAddresses = 536870911;

// The n used addresses in input order, in a list that grows as they are
// read. An n that is negative or above kMaxUsedAddresses throws
// std::bad_alloc before anything is read.
std::vector<std::uint64_t> read_used_addresses(std::int32_t n);

struct AddressRange {
  std::uint64_t ea;
  std::uint64_t eb;
};

// Address a, then address b, folded.
AddressRange read_range();

}  // namespace address_range
