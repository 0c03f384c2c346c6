#include "tests/tree_paths/reference.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <functional>
#include <numeric>
#include <optional>
#include <tuple>

namespace tree_paths_test {
namespace {

using Mask = std::uint32_t;

std::size_t at(int v) { return static_cast<std::size_t>(v); }

// pathMask[a][b]: the vertices of the tree path between a and b.
std::vector<std::vector<Mask>> path_masks(const Tree& tree) {
  const int n = tree.size();
  std::vector<std::vector<int>> neighbours(at(n));
  for (const auto& [a, b] : tree.edges) {
    neighbours[at(a - 1)].push_back(b - 1);
    neighbours[at(b - 1)].push_back(a - 1);
  }
  std::vector<std::vector<Mask>> masks(at(n), std::vector<Mask>(at(n), 0));
  for (int a = 0; a < n; ++a) {
    // Breadth-first from a: the mask of b is its parent's mask plus b.
    std::vector<int> queue{a};
    masks[at(a)][at(a)] = Mask{1} << a;
    std::vector<bool> seen(at(n), false);
    seen[at(a)] = true;
    for (std::size_t head = 0; head < queue.size(); ++head) {
      const int u = queue[head];
      for (const int w : neighbours[at(u)]) {
        if (seen[at(w)]) continue;
        seen[at(w)] = true;
        masks[at(a)][at(w)] = masks[at(a)][at(u)] | (Mask{1} << w);
        queue.push_back(w);
      }
    }
  }
  return masks;
}

std::int64_t mask_total(const Tree& tree, Mask mask) {
  std::int64_t total = 0;
  for (int v = 0; v < tree.size(); ++v) {
    if ((mask >> v) & 1U) total += tree.values[at(v)];
  }
  return total;
}

struct Path {
  Mask mask;
  std::int64_t total;
  bool isLong;
};

struct Enumeration {
  Mask all;
  std::vector<std::vector<Path>> pathsThrough;  // by vertex
  ExhaustiveBest best;

  void visit(Mask decided, std::size_t count, std::int64_t total, bool allLong) {
    if (decided == all) {
      best.exactly[count] = std::max(best.exactly[count], total);
      if (allLong) best.exactlyLong[count] = std::max(best.exactlyLong[count], total);
      return;
    }
    const int v = std::countr_one(decided);
    visit(decided | (Mask{1} << v), count, total, allLong);
    for (const Path& path : pathsThrough[at(v)]) {
      if ((path.mask & decided) == 0) visit(decided | path.mask, count + 1, total + path.total, allLong && path.isLong);
    }
  }
};

// A total, or none where no choice reaches.
using Best = std::optional<std::int64_t>;
Best better(Best a, Best b) { return !a ? b : !b ? a : Best(std::max(*a, *b)); }

}  // namespace

ExhaustiveBest exhaustive_best(const Tree& tree) {
  const int n = tree.size();
  const auto masks = path_masks(tree);
  Enumeration e{(Mask{1} << n) - 1, std::vector<std::vector<Path>>(at(n)),
                {std::vector<std::int64_t>(at(n) + 1, NEG_INF), std::vector<std::int64_t>(at(n) + 1, NEG_INF)}};
  for (int a = 0; a < n; ++a) {
    for (int b = a; b < n; ++b) {
      const Mask mask = masks[at(a)][at(b)];
      const Path path{mask, mask_total(tree, mask), a != b};
      for (int v = 0; v < n; ++v) {
        if ((mask >> v) & 1U) e.pathsThrough[at(v)].push_back(path);
      }
    }
  }
  e.visit(0, 0, 0, true);
  return e.best;
}

std::int64_t exact_answer(const ExhaustiveBest& best, int K) {
  if (K < 0 || K >= static_cast<int>(best.exactly.size())) return NEG_INF;
  return best.exactly[at(K)];
}

std::int64_t greedy_model(const Tree& tree, int K) {
  const int n = tree.size();
  const auto masks = path_masks(tree);
  Mask used = 0;
  int pathCount = 0;
  for (int step = 0; step < K; ++step) {
    // Best (total, -start, end) over the paths of free vertices.
    bool found = false;
    std::tuple<std::int64_t, int, int> best{};
    for (int a = 0; a < n; ++a) {
      for (int b = 0; b < n; ++b) {
        const Mask mask = masks[at(a)][at(b)];
        if ((mask & used) != 0) continue;
        const std::tuple<std::int64_t, int, int> key{mask_total(tree, mask), -a, b};
        if (!found || key > best) best = key;
        found = true;
      }
    }
    if ((!found || std::get<0>(best) < 0) && std::popcount(used) > pathCount) {
      ++pathCount;
      continue;
    }
    used |= masks[at(-std::get<1>(best))][at(std::get<2>(best))];
    ++pathCount;
  }
  return mask_total(tree, used);
}

std::vector<std::int64_t> best_by_joining(const Tree& tree) {
  const int n = tree.size();
  std::vector<std::vector<int>> neighbours(at(n));
  for (const auto& [a, b] : tree.edges) {
    neighbours[at(a - 1)].push_back(b - 1);
    neighbours[at(b - 1)].push_back(a - 1);
  }
  // Rooted at the last vertex, children after their parent in `order`.
  std::vector<int> order{n - 1}, parent(at(n), -1);
  for (std::size_t head = 0; head < order.size(); ++head) {
    for (const int w : neighbours[at(order[head])]) {
      if (w != parent[at(order[head])]) {
        parent[at(w)] = order[head];
        order.push_back(w);
      }
    }
  }
  // Per vertex and state, entry k: best total of its subtree with k paths
  // begun there. States: off every path; on a path having joined 0, 1 or 2
  // of its children's paths (only the first two may still join the parent).
  using Row = std::vector<Best>;
  constexpr std::size_t kStates = 4;
  std::vector<std::array<Row, kStates>> best(at(n));
  const auto improve = [](Best& entry, Best candidate) {
    if (candidate && (!entry || *candidate > *entry)) entry = candidate;
  };
  const auto plus = [](Best a, Best b) { return a && b ? Best(*a + *b) : Best(); };
  for (std::size_t i = order.size(); i-- > 0;) {
    const int v = order[i];
    std::array<Row, kStates> mine{Row{0, Best()}, Row(2), Row(2), Row(2)};
    mine[1][1] = tree.values[at(v)];
    for (const int c : neighbours[at(v)]) {
      if (c == parent[at(v)]) continue;
      const auto& theirs = best[at(c)];
      // The child's best in any state, and with a path that may still join v's.
      Row any(theirs[0].size()), joinable(theirs[0].size());
      for (std::size_t b = 0; b < any.size(); ++b) {
        for (std::size_t d = 0; d < kStates; ++d) any[b] = better(any[b], theirs[d][b]);
        joinable[b] = better(theirs[1][b], theirs[2][b]);
      }
      std::array<Row, kStates> merged;
      merged.fill(Row(mine[0].size() + any.size() - 1));
      for (std::size_t a = 0; a < mine[0].size(); ++a) {
        for (std::size_t b = 0; b < any.size(); ++b) {
          for (std::size_t d = 0; d < kStates; ++d) improve(merged[d][a + b], plus(mine[d][a], any[b]));
          // Joining the child's path to v's makes one path of two.
          if (a + b >= 1) {
            improve(merged[2][a + b - 1], plus(mine[1][a], joinable[b]));
            improve(merged[3][a + b - 1], plus(mine[2][a], joinable[b]));
          }
        }
      }
      mine = std::move(merged);
    }
    best[at(v)] = std::move(mine);
  }
  std::vector<std::int64_t> result(at(n) + 1, NEG_INF);
  for (std::size_t k = 0; k <= at(n); ++k) {
    Best top;
    for (std::size_t d = 0; d < kStates; ++d) top = better(top, best[at(n - 1)][d][k]);
    if (top) result[k] = *top;
  }
  return result;
}

std::int64_t best_disjoint_runs(const std::vector<int>& values, int K) {
  // Entry k: best with k runs so far, the last value outside (closed) or
  // inside (open) the k-th run.
  std::vector<Best> closed(at(K) + 1), open(at(K) + 1);
  closed[0] = 0;
  for (const int x : values) {
    for (int k = K; k >= 0; --k) {
      closed[at(k)] = better(closed[at(k)], open[at(k)]);
      // Go on with the k-th run, or start it anywhere after the (k-1)-th,
      // right after it included.
      Best from = open[at(k)];
      if (k > 0) from = better(from, better(closed[at(k - 1)], open[at(k - 1)]));
      open[at(k)] = from ? Best(*from + x) : Best();
    }
  }
  const Best best = better(closed[at(K)], open[at(K)]);
  return best ? *best : NEG_INF;
}

std::int64_t star_answer(int centre, std::vector<int> leaves, int K) {
  std::sort(leaves.begin(), leaves.end(), std::greater<>());
  const auto top = [&](std::size_t count) {
    return std::accumulate(leaves.begin(), leaves.begin() + static_cast<std::ptrdiff_t>(count), std::int64_t{0});
  };
  const std::size_t k = at(K);
  std::int64_t best = NEG_INF;
  if (K == 0) return 0;
  if (k <= leaves.size()) best = top(k);
  for (std::size_t extra = 0; extra <= 2; ++extra) {
    if (k - 1 + extra <= leaves.size()) best = std::max(best, centre + top(k - 1 + extra));
  }
  return best;
}

}  // namespace tree_paths_test
