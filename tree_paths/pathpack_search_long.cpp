// Best total of exactly K disjoint paths of two or more vertices each: exact
// only where some best selection has no single-vertex path.
#include "tree_paths/path_search.h"

namespace tree_paths {
namespace {

// j from i+1: no single vertex is a path here.
void search_paths() { search_exactly_k_paths(1, search_paths); }

}  // namespace
}  // namespace tree_paths

int main() { return tree_paths::run_path_search(tree_paths::search_paths); }
