#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// Backtracking over sets of disjoint paths, each named by its endpoints
// (i, j) with i its lowest-numbered endpoint, shared by pathpack_search,
// pathpack_search_atmost and pathpack_search_long. Each program supplies its
// own search_paths: which path sets count, and how far j starts above i.
namespace tree_paths {

// Row u, column r: u's neighbour towards r, -1 at r itself.
extern std::vector<std::vector<int>> parentByRoot;
// Set exactly while the vertex lies on a path of the current branch.
extern std::vector<bool> vertexUsed;
// Endpoints of the current branch's paths; first endpoints strictly increase.
extern std::vector<std::pair<int, int>> chosenPairs;
// Sum of the values of the used vertices.
extern std::int64_t currentTotal;
// The answer: best total of the path sets that count.
extern std::int64_t bestTotal;

// Fills column root of parentByRoot for the part of the tree below u.
void build_parents(int u, int parent, int root);

// The loop of search_paths: for every i above the last chosen first endpoint
// and every j >= i + minSpan whose path to i meets no used vertex, takes the
// path, calls search_paths, and releases it again.
void extend_by_each_path(int minSpan, void (*search_paths)());

// The search_paths of the programs in which only sets of exactly K paths
// count; an equality test, so a negative K never stops a path set growing.
void search_exactly_k_paths(int minSpan, void (*search_paths)());

// The main of the three programs: reads the instance, fills parentByRoot,
// runs search_paths once and writes bestTotal.
int run_path_search(void (*search_paths)());

}  // namespace tree_paths
