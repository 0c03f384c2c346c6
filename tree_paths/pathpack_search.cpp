// Best total of exactly K disjoint paths, by backtracking over every path set.
#include "tree_paths/path_search.h"

namespace tree_paths {
namespace {

void search_paths() { search_exactly_k_paths(0, search_paths); }

}  // namespace
}  // namespace tree_paths

int main() { return tree_paths::run_path_search(tree_paths::search_paths); }
