// The tree dynamic programming of pathpack_full with every merge running over
// all K+1 counts on both sides, whatever the sizes: O(nK^2).
#include <cstdint>
#include <optional>

#include "platform/answer_forms.h"
#include "tree_paths/tree_dp.h"
#include "tree_paths/tree_instance.h"

int main() {
  using namespace tree_paths;
  read_tree_instance(NegativeCount::rejected);
  const std::optional<std::int64_t> fixed = answer_without_rows();
  SentinelTestedMerges merges(RowBound::K_only);
  platform::write_endl_form(fixed ? *fixed : solve_children_first(merges));
  return 0;
}
