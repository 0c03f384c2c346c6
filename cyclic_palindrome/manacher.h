#pragma once

#include <string>

// Manacher's two passes over the doubled string t. Each returns the larger
// of ans and every fitted length it finds. Precondition: |t| = 2n.
namespace cycpal {

// Maximal odd palindromes at positions 1 .. m-1; window ends exclusive.
int odd_pass(const std::string& t, int n, int ans);

// Maximal even palindromes at the gaps after positions 1 .. m-2; window ends inclusive.
int even_pass(const std::string& t, int n, int ans);

}  // namespace cycpal
