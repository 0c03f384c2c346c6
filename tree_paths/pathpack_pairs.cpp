// Every path (i, j), plus for K = 2 the best second path among the vertices
// it leaves free. Every other K is answered as K = 1.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/answer_forms.h"
#include "tree_paths/tree_instance.h"

namespace tree_paths {
namespace {

// The vertices of the current pair's path.
std::vector<bool> pathMark;
// Best path total among the unmarked vertices.
std::int64_t restBest = 0;

// Marks the tree path from u to target, u's side of parent only.
bool mark_path(int u, int parent, int target) {
  if (u == target) {
    pathMark[index(u)] = true;
    return true;
  }
  for (const int w : adjacency[index(u)]) {
    if (w != parent && mark_path(w, u, target)) {
      pathMark[index(u)] = true;
      return true;
    }
  }
  return false;
}

// Offers every unmarked path that starts at the first call's vertex.
void best_path_in_rest(int u, int parent, std::int64_t prefix) {
  const std::int64_t s = prefix + vertexValue[index(u)];
  if (s > restBest) restBest = s;
  for (const int w : adjacency[index(u)]) {
    if (w != parent && !pathMark[index(w)]) best_path_in_rest(w, u, s);
  }
}

std::int64_t pairs_answer() {
  std::int64_t bestTotal = NEG_INF;
  if (n <= 0) return bestTotal;
  for (int i = 0; i < n; ++i) {
    for (int j = i; j < n; ++j) {
      pathMark.assign(index(n), false);
      mark_path(i, -1, j);
      std::int64_t s1 = 0;
      for (int v = 0; v < n; ++v) {
        if (pathMark[index(v)]) s1 += vertexValue[index(v)];
      }
      std::int64_t candidate = s1;
      if (K == 2) {
        restBest = NEG_INF;
        for (int x = 0; x < n; ++x) {
          if (!pathMark[index(x)]) best_path_in_rest(x, -1, 0);
        }
        // The path covers every vertex: no second path.
        if (restBest == NEG_INF) continue;
        candidate = s1 + restBest;
      }
      if (candidate > bestTotal) bestTotal = candidate;
    }
  }
  return bestTotal;
}

}  // namespace
}  // namespace tree_paths

int main() {
  tree_paths::read_tree_instance(tree_paths::NegativeCount::answered);
  platform::write_endl_form(tree_paths::pairs_answer());
  return 0;
}
