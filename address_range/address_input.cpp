#include "address_range/address_input.h"

#include <algorithm>
#include <iostream>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/invalid_instance.h"
#include "platform/io_failure.h"

namespace address_range {
namespace {

// A failed extraction leaves the string as it was, so it is emptied first:
// an exhausted input gives the empty token, an unreadable one ends the run.
void read_token(std::string& token) {
  token.clear();
  if (!(std::cin >> token)) platform::require_readable_input();
}

std::uint64_t fold_group(std::uint64_t v, std::int32_t g) { return v * 256 + static_cast<std::uint64_t>(g); }

// The white space that strtol skips in the "C" locale, which the programs
// never leave.
bool is_c_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }

// std::stoi of the group that starts at p, by strtol's rules in base 10.
// Precondition: a character that is neither white space, a sign nor a digit
// follows the group (the '.' after it or the token's terminating null
// character). On return p points just past the group's digits.
std::int32_t convert_group(const char*& p) {
  const char* q = p;
  while (is_c_space(*q)) ++q;
  const bool negative = *q == '-';
  if (*q == '-' || *q == '+') ++q;
  if (!is_decimal_digit(*q)) throw std::invalid_argument("stoi");
  // Past 2^31 every value is out of range, so the magnitude stops there and
  // the rest of the digits are only passed over; it cannot overflow.
  constexpr std::uint64_t kPastRange = std::uint64_t{1} << 31;
  std::uint64_t magnitude = 0;
  do {
    if (magnitude <= kPastRange) magnitude = magnitude * 10 + static_cast<std::uint64_t>(*q - '0');
    ++q;
  } while (is_decimal_digit(*q));
  p = q;
  if (magnitude > (negative ? kPastRange : kPastRange - 1)) throw std::out_of_range("stoi");
  const auto value = static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

std::uint64_t read_address_value() {
  std::string token;
  read_token(token);
  const char* p = token.c_str();
  const char* const end = p + token.size();
  std::uint64_t v = 0;
  for (;;) {
    v = fold_group(v, convert_group(p));
    // Whatever follows a group's digits is ignored, null characters too.
    while (p != end && *p != '.') ++p;
    if (p == end) return v;
    ++p;
  }
}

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
