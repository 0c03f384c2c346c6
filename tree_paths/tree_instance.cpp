#include "tree_paths/tree_instance.h"

#include <cstddef>
#include <iostream>
#include <string_view>
#include <utility>

#include "platform/invalid_instance.h"
#include "platform/stream_setup.h"

namespace tree_paths {

int n = 0;
int K = 0;
std::vector<int> vertexValue;
AdjacencyLists adjacency;
std::vector<int> breadthFirstOrder;
std::vector<std::uint32_t> firstChild;

void AdjacencyLists::assign(std::size_t vertexCount, const std::vector<int>& edgeEnds) {
  // Counted, then placed from the last end to the first, each at the end of
  // what is still free of its list, which leaves every list in reading order.
  listStart_.assign(vertexCount + 1, 0);
  for (const int end : edgeEnds) ++listStart_[index(end)];
  std::uint32_t listEnd = 0;
  for (std::size_t v = 0; v < vertexCount; ++v) {
    listEnd += listStart_[v];
    listStart_[v] = listEnd;
  }
  listStart_[vertexCount] = listEnd;
  neighbours_.resize(edgeEnds.size());
  for (std::size_t i = edgeEnds.size(); i-- > 0;) {
    // Ends 2e and 2e+1 are the two ends of edge e.
    neighbours_[--listStart_[index(edgeEnds[i])]] = edgeEnds[i ^ 1];
  }
}

namespace {

constexpr std::string_view kNotATree = "edges do not form a tree";

void require_stream_good() {
  if (!std::cin) platform::reject_instance("input ends early or holds a token that is not a 32-bit integer");
}

// Union-find over the vertices: whether some of the edges close a cycle.
class Components {
 public:
  explicit Components(std::size_t count) : link_(count, -1) {}

  // False when a and b were already connected.
  bool join(int a, int b) {
    a = find(a);
    b = find(b);
    if (a == b) return false;
    // The smaller part hangs below the larger, so that finds stay short.
    if (link_[index(a)] < link_[index(b)]) std::swap(a, b);
    link_[index(b)] += link_[index(a)];
    link_[index(a)] = b;
    return true;
  }

 private:
  int find(int x) {
    while (link_[index(x)] >= 0) {
      const int up = link_[index(x)];
      if (link_[index(up)] < 0) return up;
      link_[index(x)] = link_[index(up)];
      x = link_[index(up)];
    }
    return x;
  }

  // The parent of a vertex, or minus the size of the part that it is the root of.
  std::vector<int> link_;
};

// Ends every run whose edges close a cycle, as at the edge that closes it.
void reject_if_cyclic(const std::vector<int>& edgeEnds) {
  Components components(index(n));
  for (std::size_t i = 0; i < edgeEnds.size(); i += 2) {
    if (!components.join(edgeEnds[i], edgeEnds[i + 1])) platform::reject_instance(kNotATree);
  }
}

// The n-1 edges as pairs of zero-based ends, in reading order. A token that
// is no number, or a vertex outside 1..n, ends the run with its own message,
// unless the edges before it already close a cycle. Precondition: n > 1.
std::vector<int> read_edges() {
  const auto count = static_cast<std::size_t>(n);
  std::vector<int> edgeEnds;
  // The n values have arrived, so room for the edges follows the input.
  edgeEnds.reserve(2 * (count - 1));
  for (int e = 0; e < n - 1; ++e) {
    int a = 0;
    int b = 0;
    std::cin >> a >> b;
    if (!std::cin) reject_if_cyclic(edgeEnds);
    require_stream_good();
    if (a < 1 || a > n || b < 1 || b > n) {
      reject_if_cyclic(edgeEnds);
      platform::reject_instance("edge names a vertex outside 1..n");
    }
    edgeEnds.push_back(a - 1);
    edgeEnds.push_back(b - 1);
  }
  return edgeEnds;
}

constexpr std::size_t kListsAhead = 16;

// The breadth-first order from vertex 0; n-1 edges form a tree exactly when
// they connect all n vertices. Precondition: adjacency holds the n lists.
void order_breadth_first() {
  const std::size_t count = index(n);
  breadthFirstOrder.assign(1, 0);
  breadthFirstOrder.resize(count);
  firstChild.resize(count + 1);
  std::vector<bool> reached(count, false);
  reached[0] = true;
  std::size_t placed = 1;
  for (std::size_t i = 0; i < placed; ++i) {
    // The lists of the vertices queued a little ahead are fetched early, so
    // that their memory waits overlap this vertex's work.
    if (i + kListsAhead < placed) adjacency.prefetch_start(index(breadthFirstOrder[i + kListsAhead]));
    if (i + kListsAhead / 2 < placed) adjacency.prefetch_list(index(breadthFirstOrder[i + kListsAhead / 2]));
    firstChild[i] = static_cast<std::uint32_t>(placed);
    for (const int w : adjacency[index(breadthFirstOrder[i])]) {
      if (reached[index(w)]) continue;
      reached[index(w)] = true;
      breadthFirstOrder[placed++] = w;
      // Along a chain of single children nothing is queued ahead.
      adjacency.prefetch_list_guessed(index(w));
    }
  }
  if (placed < count) platform::reject_instance(kNotATree);
  firstChild[count] = static_cast<std::uint32_t>(count);
}

}  // namespace

void read_tree_instance(NegativeCount negativeCount) {
  platform::use_unsynchronised_streams();
  std::cin >> n >> K;
  require_stream_good();
  if (n < 0 && negativeCount == NegativeCount::rejected) platform::reject_instance("vertex count is negative");
  if (n <= 0) return;
  const auto count = static_cast<std::size_t>(n);

  // Values arrive one by one so that a huge n on a short input is refused
  // before anything of size n is allocated.
  vertexValue.clear();
  for (std::size_t i = 0; i < count; ++i) {
    int value = 0;
    if (!(std::cin >> value)) break;
    vertexValue.push_back(value);
  }
  require_stream_good();

  adjacency.assign(count, n == 1 ? std::vector<int>{} : read_edges());
  order_breadth_first();
}

}  // namespace tree_paths
