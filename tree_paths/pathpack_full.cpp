// Best total of exactly K vertex-disjoint paths in a vertex-valued tree, by a
// tree dynamic programming whose merges are bounded by subtree sizes: O(nK).
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/answer_forms.h"
#include "tree_paths/tree_dp.h"
#include "tree_paths/tree_instance.h"

namespace tree_paths {
namespace {

// 1 plus the children merged so far while v is being solved; then v's subtree size.
std::vector<int> subtreeSize;

void solve_subtree(int v, int p) {
  const auto vi = index(v);
  subtreeSize[vi] = 1;
  VertexRows rows = start_vertex_rows(child_count(v, p));
  for (const int ch : adjacency[vi]) {
    if (ch == p) continue;
    solve_subtree(ch, v);
    const int sch = subtreeSize[index(ch)];
    // A part of s vertices has no entry beyond s completed paths.
    merge_child(rows, v, ch, std::min(K, subtreeSize[vi]), std::min(K, sch));
    subtreeSize[vi] += sch;
  }
  finish_vertex(rows, v);
}

}  // namespace
}  // namespace tree_paths

int main() {
  using namespace tree_paths;
  read_tree_instance(NegativeCount::rejected);
  subtreeSize.assign(static_cast<std::size_t>(n), 0);
  platform::write_endl_form(tree_dp_answer(solve_subtree));
  return 0;
}
