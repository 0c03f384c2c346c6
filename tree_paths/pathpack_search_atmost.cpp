// Best total over sets of at most K disjoint paths, the empty set included:
// exact only where taking fewer paths never pays.
#include <algorithm>
#include <cstdint>

#include "tree_paths/path_search.h"
#include "tree_paths/tree_instance.h"

namespace tree_paths {
namespace {

void search_paths() {
  // Every path set reached counts, the empty one at the first call.
  bestTotal = std::max(bestTotal, currentTotal);
  if (static_cast<std::int64_t>(chosenPairs.size()) == K) return;
  extend_by_each_path(0, search_paths);
}

}  // namespace
}  // namespace tree_paths

int main() { return tree_paths::run_path_search(tree_paths::search_paths); }
