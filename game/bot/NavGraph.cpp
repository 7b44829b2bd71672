/*
 * Builds an undirected waypoint graph and answers path queries with an A* search over it. Build
 * flattens the groups into one node list, and the edges refer to nodes by their index in it.
 * FindPath enters through nodes walkable from the start and leaves through nodes walkable from the
 * goal, so each query probes the world again at both ends while the links stay as they were built.
 */
#include "game/bot/NavGraph.h"

#include <algorithm>
#include <limits>
#include <queue>

namespace game {
namespace {

constexpr glm::vec3 kKnee{0.0f, 0.45f, 0.0f};
constexpr glm::vec3 kChest{0.0f, 1.2f, 0.0f};
// Entry and exit candidates per query: enough to get round a corner, few enough to stay cheap.
constexpr std::size_t kCandidates = 6;

}  // namespace

// The knee ray catches low obstacles that the chest ray passes over, and the chest ray those that
// the knee ray passes under. Neither tests the ground for gaps.
bool NavGraph::Walkable(const glm::vec3& a, const glm::vec3& b, const BotWorld& world) {
  return world.Clear(a + kKnee, b + kKnee) && world.Clear(a + kChest, b + kChest);
}

void NavGraph::Build(const std::vector<std::vector<glm::vec3>>& groups, const BotWorld& world) {
  _nodes.clear();
  _edges.clear();
  std::vector<int> groupOf;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (std::size_t i = 0; i < groups[g].size(); ++i) {
      _nodes.push_back(groups[g][i]);
      groupOf.push_back(static_cast<int>(g));
    }
  }
  _edges.assign(_nodes.size(), {});
  auto link = [&](int a, int b) {
    const float d = glm::distance(_nodes[a], _nodes[b]);
    _edges[a].push_back({b, d});
    _edges[b].push_back({a, d});
  };
  // Index of the current group's first node. Groups of 3 and 2 points give the links 0-1, 1-2 and
  // 3-4, made without a ray test or range limit.
  int base = 0;
  for (const auto& group : groups) {
    for (std::size_t i = 1; i < group.size(); ++i)
      link(base + static_cast<int>(i) - 1, base + static_cast<int>(i));
    base += static_cast<int>(group.size());
  }
  const int n = static_cast<int>(_nodes.size());
  for (int a = 0; a < n; ++a) {
    for (int b = a + 1; b < n; ++b) {
      // Already linked above. Other pairs of the same group are still tried, which adds shortcuts.
      if (groupOf[a] == groupOf[b] && b == a + 1) continue;
      if (glm::distance(_nodes[a], _nodes[b]) > kLinkRange) continue;
      if (Walkable(_nodes[a], _nodes[b], world)) link(a, b);
    }
  }
}

// Sorting by distance first lets the ray tests stop once the nearest kCandidates walkable nodes
// are found.
std::vector<int> NavGraph::VisibleNodes(const glm::vec3& p, const BotWorld& world) const {
  std::vector<int> order(_nodes.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    return glm::distance(p, _nodes[a]) < glm::distance(p, _nodes[b]);
  });
  std::vector<int> out;
  for (int i : order) {
    if (out.size() >= kCandidates) break;
    if (Walkable(p, _nodes[i], world)) out.push_back(i);
  }
  return out;
}

std::vector<glm::vec3> NavGraph::FindPath(const glm::vec3& from, const glm::vec3& to,
                                          const BotWorld& world) const {
  if (_nodes.empty() || Walkable(from, to, world)) return {to};
  const std::vector<int> starts = VisibleNodes(from, world);
  const std::vector<int> ends = VisibleNodes(to, world);
  if (starts.empty() || ends.empty()) return {to};
  const int n = static_cast<int>(_nodes.size());
  std::vector<float> cost(n, std::numeric_limits<float>::infinity());
  std::vector<int> prev(n, -1);
  std::vector<char> isEnd(n, 0);
  for (int e : ends) isEnd[e] = 1;
  using Item = std::pair<float, int>;  // estimate, node
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  for (int s : starts) {
    cost[s] = glm::distance(from, _nodes[s]);
    open.push({cost[s] + glm::distance(_nodes[s], to), s});
  }
  int best = -1;
  float bestTotal = std::numeric_limits<float>::infinity();
  while (!open.empty()) {
    auto [estimate, at] = open.top();
    open.pop();
    // The straight line is never longer than the remaining route, so once the smallest estimate
    // reaches the best total, no open entry can beat it.
    if (estimate >= bestTotal) break;
    // A node reached again more cheaply leaves its old entry in the queue with a larger estimate.
    // The margin absorbs rounding.
    if (estimate > cost[at] + glm::distance(_nodes[at], to) + 1e-3f) continue;  // stale
    if (isEnd[at]) {
      // The last leg to the goal counts too, so the nearest exit need not win.
      const float total = cost[at] + glm::distance(_nodes[at], to);
      if (total < bestTotal) {
        bestTotal = total;
        best = at;
      }
    }
    for (auto [next, length] : _edges[at]) {
      const float c = cost[at] + length;
      if (c < cost[next]) {
        cost[next] = c;
        prev[next] = at;
        open.push({c + glm::distance(_nodes[next], to), next});
      }
    }
  }
  if (best < 0) return {to};
  // Collected backwards from the goal and then reversed. The entry node has prev -1, which ends
  // the loop; the start point itself is not included.
  std::vector<glm::vec3> path{to};
  for (int at = best; at >= 0; at = prev[at]) path.push_back(_nodes[at]);
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace game
