#include "engine/envelope_order.h"

#include <algorithm>
#include <cstddef>

namespace zorvak {

namespace {

using Neighbours = std::vector<std::vector<std::int32_t>>;

// Breadth-first level structures of one connected part, for the search of a
// pseudo-peripheral node. Marks are stamped per search, so nothing is
// cleared between searches.
class LevelSearch {
 public:
  explicit LevelSearch(const Neighbours& neighbours) : neighbours_(neighbours), stamp_(neighbours.size(), 0) {}

  // The levels from `root`: returns the number of levels; `last_level` holds
  // the nodes of the last one.
  int levels_from(std::int32_t root, std::vector<std::int32_t>& last_level) {
    ++search_;
    std::vector<std::int32_t>& queue = queue_;
    queue.assign(1, root);
    stamp_[static_cast<std::size_t>(root)] = search_;
    std::size_t level_begin = 0;
    int levels = 0;
    while (level_begin < queue.size()) {
      ++levels;
      const std::size_t level_end = queue.size();
      for (std::size_t at = level_begin; at < level_end; ++at)
        for (std::int32_t m : neighbours_[static_cast<std::size_t>(queue[at])]) {
          if (stamp_[static_cast<std::size_t>(m)] == search_) continue;
          stamp_[static_cast<std::size_t>(m)] = search_;
          queue.push_back(m);
        }
      if (queue.size() == level_end) {
        last_level.assign(queue.begin() + static_cast<std::ptrdiff_t>(level_begin), queue.end());
        break;
      }
      level_begin = level_end;
    }
    return levels;
  }

  // The nodes of root's part, in breadth-first order.
  const std::vector<std::int32_t>& part_of(std::int32_t root) {
    std::vector<std::int32_t> unused;
    levels_from(root, unused);
    return queue_;
  }

 private:
  const Neighbours& neighbours_;
  std::vector<int> stamp_;
  int search_ = 0;
  std::vector<std::int32_t> queue_;
};

}  // namespace

std::vector<std::int32_t> reverse_cuthill_mckee(Index rows, const Neighbours& neighbours) {
  const auto size = static_cast<std::size_t>(rows + 1);
  if (rows < 0 || neighbours.size() < size) raise(ErrorCode::SubscriptOutOfRange);
  for (Index i = 1; i <= rows; ++i)
    for (std::int32_t m : neighbours[static_cast<std::size_t>(i)])
      if (m < 1 || m > rows) raise(ErrorCode::SubscriptOutOfRange);

  auto degree = [&](std::int32_t n) { return neighbours[static_cast<std::size_t>(n)].size(); };
  auto fewer_neighbours = [&](std::int32_t a, std::int32_t b) {
    return degree(a) != degree(b) ? degree(a) < degree(b) : a < b;
  };

  LevelSearch search(neighbours);
  std::vector<char> placed(size, 0);
  std::vector<std::int32_t> order;  // Cuthill-McKee order
  order.reserve(size);
  std::vector<std::int32_t> last_level, next;
  for (std::int32_t root = 1; root <= rows; ++root) {
    if (placed[static_cast<std::size_t>(root)]) continue;
    // Start: the part's node of least degree, then on to a node of least
    // degree in the last level while that lengthens the level structure.
    const std::vector<std::int32_t>& part = search.part_of(root);
    std::int32_t start = *std::min_element(part.begin(), part.end(), fewer_neighbours);
    int levels = search.levels_from(start, last_level);
    for (;;) {
      const std::int32_t candidate = *std::min_element(last_level.begin(), last_level.end(), fewer_neighbours);
      std::vector<std::int32_t> candidate_last;
      const int candidate_levels = search.levels_from(candidate, candidate_last);
      if (candidate_levels <= levels) break;
      start = candidate;
      levels = candidate_levels;
      last_level.swap(candidate_last);
    }
    // Breadth first from the start, each node's new neighbours by degree.
    std::size_t at = order.size();
    order.push_back(start);
    placed[static_cast<std::size_t>(start)] = 1;
    for (; at < order.size(); ++at) {
      next.clear();
      for (std::int32_t m : neighbours[static_cast<std::size_t>(order[at])]) {
        if (placed[static_cast<std::size_t>(m)]) continue;
        placed[static_cast<std::size_t>(m)] = 1;
        next.push_back(m);
      }
      std::sort(next.begin(), next.end(), fewer_neighbours);
      order.insert(order.end(), next.begin(), next.end());
    }
  }

  std::vector<std::int32_t> row_of(size, 0);
  for (std::size_t i = 0; i < order.size(); ++i)
    row_of[static_cast<std::size_t>(order[i])] = static_cast<std::int32_t>(order.size() - i);
  return row_of;
}

Neighbours node_neighbours(const Network& net) {
  NodeTable<std::int16_t>::check_range(1, net.NNode);
  Neighbours result(static_cast<std::size_t>(net.NNode + 1));
  for (Index n = 1; n <= net.NNode; ++n)
    for (Index k = 1; k <= net.Node_NJunc(n); ++k) result[static_cast<std::size_t>(n)].push_back(net.Junc_Node(n, k));
  return result;
}

void choose_envelope_order(const Network& net, EnvelopeOrder order, EnvelopeProfile& profile,
                           std::vector<std::int32_t>& row_of) {
  const auto size = static_cast<std::size_t>(net.NNode + 1);
  row_of.resize(size);
  for (std::size_t n = 0; n < size; ++n) row_of[n] = static_cast<std::int32_t>(n);
  if (order == EnvelopeOrder::Smaller && net.NNode >= 2) {
    // The two envelopes compared by their sizes alone: the sum over the rows
    // of the stretch from the first column to the diagonal.
    const Neighbours neighbours = node_neighbours(net);
    std::vector<std::int32_t> rcm = reverse_cuthill_mckee(net.NNode, neighbours);
    Index users = 0, reordered = 0;
    std::vector<std::int32_t> first(size);
    for (std::size_t n = 1; n < size; ++n) {
      std::int32_t low = static_cast<std::int32_t>(n);
      first[static_cast<std::size_t>(rcm[n])] = rcm[n];
      for (std::int32_t m : neighbours[n]) {
        low = std::min(low, m);
        std::int32_t& f = first[static_cast<std::size_t>(rcm[n])];
        f = std::min(f, rcm[static_cast<std::size_t>(m)]);
      }
      users += static_cast<Index>(n) - low + 1;
    }
    for (std::size_t r = 1; r < size; ++r) reordered += static_cast<Index>(r) - first[r] + 1;
    if (reordered < users) {
      Neighbours by_row(size);
      for (std::size_t n = 1; n < size; ++n)
        for (std::int32_t m : neighbours[n])
          by_row[static_cast<std::size_t>(rcm[n])].push_back(rcm[static_cast<std::size_t>(m)]);
      make_band_profile(net.NNode, by_row, profile);
      row_of = std::move(rcm);
      return;
    }
  }
  Make_Band_Profile(net, profile);
}

}  // namespace zorvak
