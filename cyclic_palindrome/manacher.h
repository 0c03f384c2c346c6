#pragma once

#include <span>
#include <string>

// Manacher's two passes over the doubled string t. Each returns the larger
// of ans and every fitted length it finds. Precondition: |t| = 2n.
//
// `count` is the pass's array of m entries, in any state on entry: a pass
// reads only the entries it has written itself, so one array serves both
// passes, one after the other.
namespace cycpal {

// Maximal odd palindromes at positions 1 .. m-1.
int odd_pass(const std::string& t, int n, int ans, std::span<int> count);

// Maximal even palindromes at the gaps after positions 1 .. m-2.
int even_pass(const std::string& t, int n, int ans, std::span<int> count);

enum class Passes { odd, even, odd_then_even };

// Reads the token, builds t and returns what the passes give from ans = 1.
int manacher_answer(Passes passes);

}  // namespace cycpal
