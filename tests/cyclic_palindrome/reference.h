#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Answers of the cyclic palindrome problem worked out the slow, obvious way,
// independently of the solvers: every rotation, every substring.
namespace cycpal_test {

bool is_palindrome(std::string_view w);

// Longest palindromes of length at most |s| inside some rotation of s, of
// either parity and of each parity; 0 where there is none.
struct RotationPalindromes {
  int longest = 0;
  int longest_even = 0;
  int longest_odd = 0;
};
RotationPalindromes rotation_palindromes(const std::string& s);

// The longest palindromic substring of s + s, unbounded.
int longest_palindrome_of_doubled(const std::string& s);

// The longest palindrome of s + s shorter than |s| whose centre is a position
// |s| .. 2|s|-1 or a gap after one of the positions |s| .. 2|s|-2; 0 if none.
int longest_below_n_centred_in_second_copy(const std::string& s);

// Largest length not above n with the parity of L, by repeated subtraction.
int shrink_to(int L, int n);

// rotation_palindromes in quadratic time, for longer tokens: every centre of
// s + s expanded, its maximal length shrunk to n.
RotationPalindromes centre_palindromes(const std::string& s);

// What the hashing solvers' own methods give, worked out as plainly as they
// are defined: prefix hashes of s + s and of its reverse in two arrays, each
// probe two substring hashes, every search from its stated bounds. The
// first is cycpal_hash64's method (modular = false) or cycpal_hash_mod's,
// the second cycpal_hash64_capped's.
int prefix_hash_method(const std::string& s, bool modular);
int capped_hash_method(const std::string& s);

// The solvers whose answer is a function of the token; cycpal_random is not.
extern const std::vector<std::string> deterministic_solvers;

// What the named solver must print for s, derived from the references above
// and its stated exactness.
std::string expected_output(std::string_view program, const std::string& s);

}  // namespace cycpal_test
