/*
 * Reads one token and pairs its length with the token written twice, so that each rotation appears
 * as a substring of t.
 */
#include "cyclic_palindrome/doubled_string.h"

#include <iostream>
#include <utility>

#include "platform/invalid_instance.h"

namespace cycpal {

std::string read_token() {
  std::string s;
  std::cin >> s;
  return s;
}

int length_of(const std::string& w) { return static_cast<int>(w.size()); }

std::string doubled_string(const std::string& s) {
  // At the limit the doubled length is 2147483646, which still fits an int.
  if (s.size() > MAX_TOKEN_LENGTH) platform::reject_instance("token too long for signed 32-bit positions");
  std::string t;
  t.reserve(2 * s.size());
  t += s;
  t += s;
  return t;
}

DoubledToken read_doubled_token() {
  const std::string s = read_token();
  std::string t = doubled_string(s);
  return {length_of(s), std::move(t)};
}

}  // namespace cycpal
