#include "tree_paths/tree_instance.h"

#include <cstddef>
#include <iostream>
#include <numeric>
#include <utility>

#include "platform/invalid_instance.h"
#include "platform/stream_setup.h"

namespace tree_paths {

int n = 0;
int K = 0;
std::vector<int> vertexValue;
std::vector<std::vector<int>> adjacency;

namespace {

void require_stream_good() {
  if (!std::cin) platform::reject_instance("input ends early or holds a token that is not a 32-bit integer");
}

// Union-find over the vertices; n-1 edges that never close a cycle connect
// all n vertices, which is exactly a tree.
class Components {
 public:
  explicit Components(std::size_t count) : root_(count), size_(count, 1) {
    std::iota(root_.begin(), root_.end(), std::size_t{0});
  }

  // False when a and b were already connected.
  bool join(std::size_t a, std::size_t b) {
    a = find(a);
    b = find(b);
    if (a == b) return false;
    // The smaller part hangs below the larger, so that finds stay short.
    if (size_[a] > size_[b]) std::swap(a, b);
    root_[a] = b;
    size_[b] += size_[a];
    return true;
  }

 private:
  std::size_t find(std::size_t x) {
    while (root_[x] != x) {
      root_[x] = root_[root_[x]];
      x = root_[x];
    }
    return x;
  }

  std::vector<std::size_t> root_;
  std::vector<std::size_t> size_;
};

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

  adjacency.resize(count);
  if (n == 1) return;
  Components components(count);
  for (int e = 0; e < n - 1; ++e) {
    int a = 0;
    int b = 0;
    std::cin >> a >> b;
    require_stream_good();
    if (a < 1 || a > n || b < 1 || b > n) platform::reject_instance("edge names a vertex outside 1..n");
    const int ia = a - 1;
    const int ib = b - 1;
    if (!components.join(static_cast<std::size_t>(ia), static_cast<std::size_t>(ib))) {
      platform::reject_instance("edges do not form a tree");
    }
    adjacency[static_cast<std::size_t>(ia)].push_back(ib);
    adjacency[static_cast<std::size_t>(ib)].push_back(ia);
  }
}

}  // namespace tree_paths
