// Best total of exactly K disjoint paths over every sequence of 2K endpoints:
// exact, in time n^(2K).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/answer_forms.h"
#include "tree_paths/tree_instance.h"

namespace tree_paths {
namespace {

// Entries 2t and 2t+1 are the endpoints of path t.
std::vector<int> endpointSeq;
// The path found last, first endpoint first.
std::vector<int> pathBuffer;
std::vector<bool> vertexUsed;
std::int64_t candidateTotal = 0;
std::int64_t bestTotal = NEG_INF;

// Appends the path from u to target (u's side of parent) to pathBuffer.
bool find_path(int u, int parent, int target) {
  pathBuffer.push_back(u);
  if (u == target) return true;
  for (const int w : adjacency[index(u)]) {
    if (w != parent && find_path(w, u, target)) return true;
  }
  pathBuffer.pop_back();
  return false;
}

// Scores the complete sequence; one that reuses a vertex leaves bestTotal alone.
void evaluate_endpoints() {
  candidateTotal = 0;
  vertexUsed.assign(index(n), false);
  for (std::size_t t = 0; t < endpointSeq.size(); t += 2) {
    pathBuffer.clear();
    find_path(endpointSeq[t], -1, endpointSeq[t + 1]);
    for (const int x : pathBuffer) {
      if (vertexUsed[index(x)]) return;
      vertexUsed[index(x)] = true;
      candidateTotal += vertexValue[index(x)];
    }
  }
  bestTotal = std::max(bestTotal, candidateTotal);
}

// Precondition: 0 <= K, so every branch reaches length 2K.
void enumerate_endpoints() {
  if (static_cast<std::int64_t>(endpointSeq.size()) == 2 * static_cast<std::int64_t>(K)) {
    evaluate_endpoints();
    return;
  }
  for (int x = 0; x < n; ++x) {
    endpointSeq.push_back(x);
    enumerate_endpoints();
    endpointSeq.pop_back();
  }
}

}  // namespace
}  // namespace tree_paths

int main() {
  using namespace tree_paths;
  read_tree_instance(NegativeCount::rejected);
  // K > n: K disjoint paths need K distinct vertices, so every sequence would
  // be rejected; the enumeration is skipped because its 2K-deep recursion
  // would outgrow the stack for a large K. A negative K would never end it.
  if (K >= 0 && K <= n) enumerate_endpoints();
  platform::write_endl_form(bestTotal);
  return 0;
}
