/*
 * Runs a depth-first search over sets of vertex-disjoint tree paths, keeping the current branch in
 * shared globals that each level changes and then restores. The callback and the extension loop
 * call each other, so the callback decides when a branch is scored and the loop decides how it
 * grows. The instance must be read and the parent table filled before the first callback.
 */
#include "tree_paths/path_search.h"

#include <algorithm>
#include <cstddef>

#include "platform/answer_forms.h"
#include "tree_paths/tree_instance.h"

namespace tree_paths {

std::vector<std::vector<int>> parentByRoot;
std::vector<bool> vertexUsed;
std::vector<std::pair<int, int>> chosenPairs;
std::int64_t currentTotal = 0;
std::int64_t bestTotal = 0;

namespace {

// The path from j to i, j first, or false at the first used vertex (i is tested last).
bool walk_free_path(int i, int j, std::vector<int>& path) {
  // Column i leads from j towards i and ends at the -1 stored for i itself. On failure path holds
  // only a prefix, which the caller drops.
  for (int x = j; x != -1; x = parentByRoot[index(x)][index(i)]) {
    path.push_back(x);
    if (vertexUsed[index(x)]) return false;
  }
  return true;
}

}  // namespace

void build_parents(int u, int parent, int root) {
  parentByRoot[index(u)][index(root)] = parent;
  for (const int w : adjacency[index(u)]) {
    if (w != parent) build_parents(w, u, root);
  }
}

void extend_by_each_path(int minSpan, void (*search_paths)()) {
  // Starting above the last first endpoint yields each set in one order only, not once per
  // permutation.
  const int start = chosenPairs.empty() ? 0 : chosenPairs.back().first + 1;
  for (int i = start; i < n; ++i) {
    for (int j = i + minSpan; j < n; ++j) {
      std::vector<int> path;
      if (!walk_free_path(i, j, path)) continue;
      // Marking waits until the whole path is known to be free, so a refused path needs no
      // undoing.
      for (const int x : path) {
        vertexUsed[index(x)] = true;
        currentTotal += vertexValue[index(x)];
      }
      chosenPairs.emplace_back(i, j);
      search_paths();
      chosenPairs.pop_back();
      for (const int x : path) {
        vertexUsed[index(x)] = false;
        currentTotal -= vertexValue[index(x)];
      }
    }
  }
}

void search_exactly_k_paths(int minSpan, void (*search_paths)()) {
  if (static_cast<std::int64_t>(chosenPairs.size()) == K) {
    bestTotal = std::max(bestTotal, currentTotal);
    return;
  }
  extend_by_each_path(minSpan, search_paths);
}

int run_path_search(void (*search_paths)()) {
  read_tree_instance(NegativeCount::rejected);
  const auto count = static_cast<std::size_t>(n);
  parentByRoot.resize(count);
  for (std::vector<int>& row : parentByRoot) row.assign(count, 0);
  for (int r = 0; r < n; ++r) build_parents(r, -1, r);
  currentTotal = 0;
  // This value is printed unchanged if no path set is ever scored.
  bestTotal = NEG_INF;
  vertexUsed.assign(count, false);
  search_paths();
  platform::write_endl_form(bestTotal);
  return 0;
}

}  // namespace tree_paths
