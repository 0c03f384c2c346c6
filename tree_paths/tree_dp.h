#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The tree dynamic programming over three vertex states shared by
// pathpack_full and pathpack_full_slow. The two differ only in how far their
// solve_subtree lets the merge loops of merge_child run.
namespace tree_paths {

// K+1 entries, one per number of completed paths.
using Row = std::vector<std::int64_t>;
using Rows = std::vector<Row>;

// Indexed by state: 0 is closedBest, 1 is openBest (n rows each).
extern std::array<Rows, 2> bestByState;
// Best total of v's subtree with t completed paths, v not the upper end of an open path.
extern Rows& closedBest;
// Best total with v the upper end of a path still open towards the parent, t other paths completed.
extern Rows& openBest;

// The per-call tables of one vertex: row r holds the state after r children
// have been merged; each child adds one row.
struct VertexRows {
  Rows freeRows;    // v on no path
  Rows openRows;    // v the upper end of an open path
  Rows joinedRows;  // v inside a completed path joining two children's open paths
};

// One NEG_INF row per table, with room for childCount more; v alone, on no
// path, scores 0.
VertexRows start_vertex_rows(std::size_t childCount);

// The number of children of v when its parent is p (-1 for the root).
std::size_t child_count(int v, int p);

// Appends row r+1 to each table and merges child ch of v into it from row r,
// for j = 0..jLimit completed paths so far and q = 0..qLimit in the child,
// skipping j + q > K. Precondition: ch's rows of closedBest and openBest are final.
void merge_child(VertexRows& rows, int v, int ch, std::int64_t jLimit, std::int64_t qLimit);

// Lets v start an open path of its own, then writes v's rows of closedBest and openBest.
void finish_vertex(VertexRows& rows, int v);

// The common main of the two programs after the input has been read (n >= 0):
// prepares the tables, runs solve_subtree from vertex 0 and returns the answer.
std::int64_t tree_dp_answer(void (*solve_subtree)(int v, int p));

}  // namespace tree_paths
