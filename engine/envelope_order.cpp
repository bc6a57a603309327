#include "engine/envelope_order.h"

#include <algorithm>
#include <cstddef>

namespace zorvak {

namespace {

using Neighbours = std::vector<std::vector<std::int32_t>>;

// A graph as flat lists: node n's neighbours are
// target[offset[n] .. offset[n + 1] - 1]. Built without a list per node, so
// that a flow run's order costs little beside its iterations.
struct FlatGraph {
  std::vector<std::size_t> offset;
  std::vector<std::int32_t> target;

  std::size_t degree(std::int32_t n) const {
    return offset[static_cast<std::size_t>(n) + 1] - offset[static_cast<std::size_t>(n)];
  }
  const std::int32_t* begin(std::int32_t n) const { return target.data() + offset[static_cast<std::size_t>(n)]; }
  const std::int32_t* end(std::int32_t n) const { return target.data() + offset[static_cast<std::size_t>(n) + 1]; }
};

// The lists of `neighbours` for rows 1..rows, each checked to name a row.
FlatGraph flatten(Index rows, const Neighbours& neighbours) {
  FlatGraph g;
  const auto size = static_cast<std::size_t>(rows + 1);
  g.offset.assign(size + 1, 0);
  for (std::size_t n = 1; n < size; ++n) {
    g.offset[n + 1] = g.offset[n] + neighbours[n].size();
    for (std::int32_t m : neighbours[n]) {
      if (m < 1 || m > rows) raise(ErrorCode::SubscriptOutOfRange);
      g.target.push_back(m);
    }
  }
  return g;
}

// The nodal graph of `net` from its junction lists, each junction checked to
// name a node.
FlatGraph junction_graph(const Network& net) {
  NodeTable<std::int16_t>::check_range(1, net.NNode);
  FlatGraph g;
  const auto size = static_cast<std::size_t>(net.NNode + 1);
  g.offset.assign(size + 1, 0);
  for (std::size_t n = 1; n < size; ++n)
    g.offset[n + 1] =
        g.offset[n] + static_cast<std::size_t>(std::max<std::int16_t>(0, net.Node_NJunc(static_cast<Index>(n))));
  g.target.resize(g.offset[size]);
  for (std::size_t n = 1; n < size; ++n) {
    std::int32_t* out = g.target.data() + g.offset[n];
    for (Index k = 1; k <= net.Node_NJunc(static_cast<Index>(n)); ++k) {
      const std::int16_t m = net.Junc_Node(static_cast<Index>(n), k);
      if (m < 1 || m > net.NNode) raise(ErrorCode::SubscriptOutOfRange);
      *out++ = m;
    }
  }
  return g;
}

// Breadth-first level structures of one connected part, for the search of a
// pseudo-peripheral node. Marks are stamped per search, so nothing is
// cleared between searches.
class LevelSearch {
 public:
  LevelSearch(const FlatGraph& graph, std::size_t size) : graph_(graph), stamp_(size, 0) {}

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
        for (const std::int32_t* m_at = graph_.begin(queue[at]); m_at != graph_.end(queue[at]); ++m_at) {
          const std::int32_t m = *m_at;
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
  const FlatGraph& graph_;
  std::vector<int> stamp_;
  int search_ = 0;
  std::vector<std::int32_t> queue_;
};

// The reverse Cuthill-McKee order of `graph`, rows 1..rows.
std::vector<std::int32_t> order_graph(Index rows, const FlatGraph& graph) {
  const auto size = static_cast<std::size_t>(rows + 1);
  auto degree = [&](std::int32_t n) { return graph.degree(n); };
  auto fewer_neighbours = [&](std::int32_t a, std::int32_t b) {
    return degree(a) != degree(b) ? degree(a) < degree(b) : a < b;
  };

  LevelSearch search(graph, size);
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
      for (const std::int32_t* m_at = graph.begin(order[at]); m_at != graph.end(order[at]); ++m_at) {
        const std::int32_t m = *m_at;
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

}  // namespace

std::vector<std::int32_t> reverse_cuthill_mckee(Index rows, const Neighbours& neighbours) {
  if (rows < 0 || neighbours.size() < static_cast<std::size_t>(rows + 1)) raise(ErrorCode::SubscriptOutOfRange);
  return order_graph(rows, flatten(rows, neighbours));
}

void choose_envelope_order(const Network& net, EnvelopeOrder order, EnvelopeProfile& profile,
                           std::vector<std::int32_t>& row_of) {
  const auto size = static_cast<std::size_t>(net.NNode + 1);
  row_of.resize(size);
  for (std::size_t n = 0; n < size; ++n) row_of[n] = static_cast<std::int32_t>(n);
  if (order == EnvelopeOrder::Smaller && net.NNode >= 2) {
    // The two envelopes compared by their sizes alone: the sum over the rows
    // of the stretch from the first column to the diagonal.
    const FlatGraph graph = junction_graph(net);
    std::vector<std::int32_t> rcm = order_graph(net.NNode, graph);
    Index users = 0, reordered = 0;
    std::vector<std::int32_t> first(size);
    for (std::size_t n = 1; n < size; ++n) {
      const auto node = static_cast<std::int32_t>(n);
      std::int32_t low = node;
      std::int32_t& f = first[static_cast<std::size_t>(rcm[n])];
      f = rcm[n];
      for (const std::int32_t* m = graph.begin(node); m != graph.end(node); ++m) {
        low = std::min(low, *m);
        f = std::min(f, rcm[static_cast<std::size_t>(*m)]);
      }
      users += static_cast<Index>(n) - low + 1;
    }
    for (std::size_t r = 1; r < size; ++r) reordered += static_cast<Index>(r) - first[r] + 1;
    if (reordered < users) {
      Neighbours by_row(size);
      for (std::size_t n = 1; n < size; ++n)
        for (const std::int32_t* m = graph.begin(static_cast<std::int32_t>(n));
             m != graph.end(static_cast<std::int32_t>(n)); ++m)
          by_row[static_cast<std::size_t>(rcm[n])].push_back(rcm[static_cast<std::size_t>(*m)]);
      make_band_profile(net.NNode, by_row, profile);
      row_of = std::move(rcm);
      return;
    }
  }
  Make_Band_Profile(net, profile);
}

}  // namespace zorvak
