#pragma once
// Paths over the level's waypoint groups. Points of a group are joined in order (the level
// keeps those legs walkable); points of any groups that see each other are joined too. A path
// goes straight when the goal is in view, else through the graph.
#include <glm/glm.hpp>
#include <vector>

#include "game/bot/BotTypes.h"

namespace game {

class NavGraph {
 public:
  // Links between groups longer than this are not tried.
  static constexpr float kLinkRange = 18.0f;

  void Build(const std::vector<std::vector<glm::vec3>>& groups, const BotWorld& world);
  bool Empty() const { return _nodes.empty(); }
  std::size_t NodeCount() const { return _nodes.size(); }
  const std::vector<glm::vec3>& Nodes() const { return _nodes; }

  // Points to walk through, ending with `to`. When no route is known it is just {to}.
  std::vector<glm::vec3> FindPath(const glm::vec3& from, const glm::vec3& to,
                                  const BotWorld& world) const;

  // Whether a body can walk the straight line: clear at knee and chest height.
  static bool Walkable(const glm::vec3& a, const glm::vec3& b, const BotWorld& world);

 private:
  std::vector<int> VisibleNodes(const glm::vec3& p, const BotWorld& world) const;
  std::vector<glm::vec3> _nodes;
  std::vector<std::vector<std::pair<int, float>>> _edges;
};

}  // namespace game
