// The tree dynamic programming of pathpack_full with every merge running over
// all K+1 counts on both sides, whatever the sizes: O(nK^2).
#include <cstddef>

#include "platform/answer_forms.h"
#include "tree_paths/tree_dp.h"
#include "tree_paths/tree_instance.h"

namespace tree_paths {
namespace {

void solve_subtree(int v, int p) {
  VertexRows rows = start_vertex_rows(child_count(v, p));
  for (const int ch : adjacency[index(v)]) {
    if (ch == p) continue;
    solve_subtree(ch, v);
    merge_child(rows, v, ch, K, K);
  }
  finish_vertex(rows, v);
}

}  // namespace
}  // namespace tree_paths

int main() {
  using namespace tree_paths;
  read_tree_instance(NegativeCount::rejected);
  platform::write_endl_form(tree_dp_answer(solve_subtree));
  return 0;
}
