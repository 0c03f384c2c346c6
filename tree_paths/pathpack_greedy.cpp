// K greedy steps, each taking the best path among the free vertices unless
// that path is negative and an earlier path can be split instead. Exact for
// K = 0 and K = 1, never above the exact answer.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/answer_forms.h"
#include "tree_paths/tree_instance.h"

namespace tree_paths {
namespace {

// Set when a vertex joins a taken path, never cleared.
std::vector<bool> vertexUsed;
int usedCount = 0;
// Steps done: paths taken plus splits.
int pathCount = 0;
// Towards the chosen start, within its part of the free forest.
std::vector<int> restParent;

// Ordered by total, then by end: of equal totals the larger end wins.
struct PathEnd {
  std::int64_t total;
  int end;
  auto operator<=>(const PathEnd&) const = default;
};

bool is_free(int vertex) { return !vertexUsed[index(vertex)]; }

// Best (total, end) over the free vertices reachable from u without passing parent.
PathEnd best_path_from(int u, int parent, std::int64_t prefix) {
  const std::int64_t s = prefix + vertexValue[index(u)];
  PathEnd best{s, u};
  for (const int w : adjacency[index(u)]) {
    if (w == parent || !is_free(w)) continue;
    const PathEnd found = best_path_from(w, u, s);
    if (best < found) best = found;
  }
  return best;
}

void fill_parents(int u, int parent) {
  restParent[index(u)] = parent;
  for (const int w : adjacency[index(u)]) {
    if (w != parent && is_free(w)) fill_parents(w, u);
  }
}

// Precondition: fewer than n steps done, so a path or a split always exists.
void greedy_step() {
  std::int64_t best = NEG_INF;
  int bestStart = -1;
  int bestEnd = -1;
  for (int i = 0; i < n; ++i) {
    if (!is_free(i)) continue;
    const PathEnd r = best_path_from(i, -1, 0);
    // Strictly: of equal totals the earliest start stays.
    if (r.total > best) {
      best = r.total;
      bestStart = i;
      bestEnd = r.end;
    }
  }
  if (best < 0 && usedCount > pathCount) {
    // Cutting a taken path of two or more vertices keeps its total.
    ++pathCount;
    return;
  }
  restParent.assign(index(n), -1);
  fill_parents(bestStart, -1);
  for (int x = bestEnd; x != -1; x = restParent[index(x)]) {
    vertexUsed[index(x)] = true;
    ++usedCount;
  }
  ++pathCount;
}

std::int64_t greedy_answer() {
  if (K <= 0) return 0;
  // No K disjoint paths exist; a step would find neither a path nor a split.
  if (K > n) return NEG_INF;
  vertexUsed.assign(index(n), false);
  for (int step = 0; step < K; ++step) greedy_step();
  std::int64_t total = 0;
  for (int v = 0; v < n; ++v) {
    if (vertexUsed[index(v)]) total += vertexValue[index(v)];
  }
  return total;
}

}  // namespace
}  // namespace tree_paths

int main() {
  tree_paths::read_tree_instance(tree_paths::NegativeCount::answered);
  platform::write_endl_form(tree_paths::greedy_answer());
  return 0;
}
