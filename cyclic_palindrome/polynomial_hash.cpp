/*
 * Builds prefix tables with one loop for both arithmetics, which differ only in their entry type
 * and step.
 */
#include "cyclic_palindrome/polynomial_hash.h"

namespace cycpal {
namespace {

template <class Arithmetic>
std::vector<typename Arithmetic::Entry> prefix_hashes_of(const std::string& w) {
  // Entry 0 is the empty prefix, so a substring starting at 0 needs no special case.
  std::vector<typename Arithmetic::Entry> h(w.size() + 1, 0);
  for (std::size_t k = 0; k < w.size(); ++k) h[k + 1] = Arithmetic::prefix_step(h[k], w[k]);
  return h;
}

}  // namespace

std::vector<Hash64::Entry> Hash64::prefix_hashes(std::string w) { return prefix_hashes_of<Hash64>(w); }

std::vector<HashMod::Entry> HashMod::prefix_hashes(std::string w) { return prefix_hashes_of<HashMod>(w); }

}  // namespace cycpal
