// Paths over waypoint groups and the ray-probed choice of a free walking direction.
#include <gtest/gtest.h>

#include "game/bot/NavGraph.h"
#include "game/bot/Steering.h"
#include "tests/game/bot/BotTestWorld.h"

using bottest::BoxWorld;

namespace {

using Path = std::vector<glm::vec3>;

// Every leg of the path can be walked straight.
bool Walkable(const std::vector<glm::vec3>& path, glm::vec3 from, const BoxWorld& w) {
  for (auto& p : path) {
    if (!game::NavGraph::Walkable(from, p, w)) return false;
    from = p;
  }
  return true;
}

}  // namespace

TEST(NavGraph, GoesStraightInTheOpenAndRoundAWallThroughTheGroups) {
  BoxWorld w;
  w.boxes.push_back({{-20, 0, 9}, {6, 3, 11}});
  game::NavGraph g;
  EXPECT_EQ(g.FindPath({0, 0, 0}, {0, 0, 20}, w), (Path{{0, 0, 20}}))
      << "no graph: straight at the goal";
  // Two separate groups that only meet by sight: the cross link joins them.
  g.Build({{{0, 0, 2}, {9, 0, 4}}, {{9, 0, 16}, {0, 0, 18}}}, w);
  EXPECT_EQ(g.FindPath({0, 0, 0}, {3, 0, 6}, w), (Path{{3, 0, 6}}));
  const auto path = g.FindPath({0, 0, 0}, {0, 0, 20}, w);
  ASSERT_GE(path.size(), 2u);
  EXPECT_EQ(path.back(), glm::vec3(0, 0, 20));
  EXPECT_TRUE(Walkable(path, {0, 0, 0}, w));
}

TEST(NavGraph, AGoalNoPointSeesFallsBackToTheGoal) {
  BoxWorld w;
  // The goal sits in a closed room.
  w.boxes = {{{8, 0, 8}, {12, 3, 8.5f}},
             {{8, 0, 11.5f}, {12, 3, 12}},
             {{8, 0, 8}, {8.5f, 3, 12}},
             {{11.5f, 0, 8}, {12, 3, 12}}};
  game::NavGraph g;
  g.Build({{{0, 0, 0}, {5, 0, 0}, {5, 0, 5}}}, w);
  EXPECT_EQ(g.FindPath({0, 0, 1}, {10, 0, 10}, w), (Path{{10, 0, 10}}));
}

TEST(Steering, KeepsAFreeDirectionTurnsAtAWallAndStopsWhenBoxedIn) {
  BoxWorld open;
  EXPECT_EQ(game::Steering::Choose({0, 0, 0}, {0, 0, 1}, {}, open), glm::vec3(0, 0, 1));

  BoxWorld wall;
  wall.boxes.push_back({{-1, 0, 1}, {1, 3, 1.5f}});  // a crate right ahead
  const glm::vec3 dir = game::Steering::Choose({0, 0, 0}, {0, 0, 1}, {}, wall);
  ASSERT_NE(dir, glm::vec3(0.0f));
  EXPECT_GT(dir.z, -0.1f) << "still heads roughly forward";
  EXPECT_GE(wall.Probe({0, game::Steering::kProbeHeight, 0}, dir, 3.0f), game::Steering::kNeedFree);
  // The previous direction breaks the tie between the two sides.
  const glm::vec3 left = game::Steering::Choose({0, 0, 0}, {0, 0, 1}, {-1, 0, 0}, wall);
  EXPECT_LT(left.x, 0.0f);

  BoxWorld box;
  box.boxes = {{{-2, 0, 0.8f}, {2, 3, 2}},
               {{-2, 0, -2}, {2, 3, -0.8f}},
               {{0.8f, 0, -2}, {2, 3, 2}},
               {{-2, 0, -2}, {-0.8f, 3, 2}}};
  EXPECT_EQ(game::Steering::Choose({0, 0, 0}, {0, 0, 1}, {}, box), glm::vec3(0.0f));
}
