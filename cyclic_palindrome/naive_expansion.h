#pragma once

#include <string>

// Maximal palindromes of the doubled string t, grown one pair at a time.
namespace cycpal {

// Length of the maximal odd palindrome centred at position i. Precondition: 0 <= i < |t|.
int odd_palindrome_length(const std::string& t, int i);

// Length of the maximal even palindrome at the gap between positions j - 1 and j
// (0 when they differ). Precondition: 1 <= j < |t|.
int even_palindrome_length(const std::string& t, int j);

}  // namespace cycpal
