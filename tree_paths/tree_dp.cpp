#include "tree_paths/tree_dp.h"

#include <algorithm>
#include <cstddef>

#include "tree_paths/tree_instance.h"

namespace tree_paths {

std::array<Rows, 2> bestByState;
Rows& closedBest = bestByState[0];
Rows& openBest = bestByState[1];

namespace {

// Entries 0..K: no count beyond K is ever read. Precondition: 0 <= K <= n.
std::size_t row_length() { return static_cast<std::size_t>(K) + 1; }

Row neg_inf_row() { return Row(row_length(), NEG_INF); }

void improve(std::int64_t& entry, std::int64_t candidate) {
  if (candidate > entry) entry = candidate;
}

std::int64_t value_of(int v) { return vertexValue[index(v)]; }

}  // namespace

VertexRows start_vertex_rows(std::size_t childCount) {
  VertexRows rows;
  for (Rows* table : {&rows.freeRows, &rows.openRows, &rows.joinedRows}) {
    // One row per child follows; room for all of them keeps the rows in place.
    table->reserve(childCount + 1);
    table->push_back(neg_inf_row());
  }
  rows.freeRows[0][0] = 0;
  return rows;
}

std::size_t child_count(int v, int p) {
  const std::size_t degree = adjacency[index(v)].size();
  return p == -1 ? degree : degree - 1;
}

void merge_child(VertexRows& rows, int v, int ch, std::int64_t jLimit, std::int64_t qLimit) {
  const std::size_t r = rows.freeRows.size() - 1;
  rows.freeRows.push_back(neg_inf_row());
  rows.openRows.push_back(neg_inf_row());
  rows.joinedRows.push_back(neg_inf_row());

  const Row& freeOld = rows.freeRows[r];
  const Row& openOld = rows.openRows[r];
  const Row& joinedOld = rows.joinedRows[r];
  Row& freeNew = rows.freeRows[r + 1];
  Row& openNew = rows.openRows[r + 1];
  Row& joinedNew = rows.joinedRows[r + 1];
  const Row& childClosed = closedBest[index(ch)];
  const Row& childOpen = openBest[index(ch)];
  const std::int64_t val = value_of(v);

  for (std::int64_t j = 0; j <= jLimit; ++j) {
    for (std::int64_t q = 0; q <= qLimit; ++q) {
      if (j + q > K) continue;
      const auto t = static_cast<std::size_t>(j + q);
      const bool roomForOneMore = j + q < K;
      const std::int64_t F = freeOld[static_cast<std::size_t>(j)];
      const std::int64_t O = openOld[static_cast<std::size_t>(j)];
      const std::int64_t J = joinedOld[static_cast<std::size_t>(j)];
      const std::int64_t CB = childClosed[static_cast<std::size_t>(q)];
      const std::int64_t OB = childOpen[static_cast<std::size_t>(q)];

      if (F != NEG_INF && CB != NEG_INF) improve(freeNew[t], F + CB);
      if (F != NEG_INF && OB != NEG_INF) {
        if (roomForOneMore) improve(freeNew[t + 1], F + OB);
        improve(openNew[t], F + OB + val);
      }
      if (O != NEG_INF && CB != NEG_INF) improve(openNew[t], O + CB);
      if (O != NEG_INF && OB != NEG_INF && roomForOneMore) {
        improve(openNew[t + 1], O + OB);
        improve(joinedNew[t + 1], O + OB);
      }
      if (J != NEG_INF && CB != NEG_INF) improve(joinedNew[t], J + CB);
      if (J != NEG_INF && OB != NEG_INF && roomForOneMore) improve(joinedNew[t + 1], J + OB);
    }
  }
}

void finish_vertex(VertexRows& rows, int v) {
  const std::size_t r = rows.freeRows.size() - 1;
  const Row& freeLast = rows.freeRows[r];
  Row& openLast = rows.openRows[r];
  const Row& joinedLast = rows.joinedRows[r];
  const std::int64_t val = value_of(v);
  const auto last = static_cast<std::size_t>(K);
  for (std::size_t t = 0; t <= last; ++t) {
    if (freeLast[t] != NEG_INF) improve(openLast[t], freeLast[t] + val);
  }
  Row& closed = closedBest[index(v)];
  for (std::size_t t = 0; t <= last; ++t) closed[t] = std::max(freeLast[t], joinedLast[t]);
  openBest[index(v)] = openLast;
}

std::int64_t tree_dp_answer(void (*solve_subtree)(int v, int p)) {
  // No selection of a negative number of paths exists, and K disjoint paths
  // need K distinct vertices: no table is sized for a K that has no answer.
  if (K < 0 || K > n) return NEG_INF;
  if (n == 0) return 0;

  for (Rows& table : bestByState) {
    table.resize(static_cast<std::size_t>(n));
    for (Row& row : table) row.assign(row_length(), NEG_INF);
  }
  solve_subtree(0, -1);
  if (K == 0) return closedBest[0][0];
  const auto k = static_cast<std::size_t>(K);
  // An open path at the root is the K-th path.
  return std::max(closedBest[0][k], openBest[0][k - 1]);
}

}  // namespace tree_paths
