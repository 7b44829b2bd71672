#pragma once
// What the screenshot tests of menu windows share: where a named object is drawn, and two
// pixel statistics that tell a painted picture and a text from an empty plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <glm/glm.hpp>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Pixmap.h"
#include "engine/ui/RectLayout.h"
#include "game/ui/GameUtility.h"
#include "tests/screens/WorldShots.h"

namespace windowshots {

// A box in screen pixels, `hi` not included.
struct Box {
  glm::ivec2 lo, hi;
};

// Where the descendant `name` of `root` is drawn.
inline Box Where(engine::GameObject* root, const std::string& name) {
  auto* obj = game::GameUtility::FindDeepChild(root, name);
  EXPECT_NE(obj, nullptr) << name;
  if (!obj) return {{0, 0}, {1, 1}};
  const glm::vec4 r = engine::RectLayout::Of(*obj->transform()).Bounds();
  return {{static_cast<int>(r.x), static_cast<int>(r.y)},
          {static_cast<int>(r.x + r.z), static_cast<int>(r.y + r.w)}};
}

// Distinct colours (16 levels a channel) in a box: a painted picture has many, a flat box few.
inline int Colours(const engine::Pixmap& img, Box b) {
  using worldshots::kH;
  using worldshots::kW;
  std::set<int> seen;
  for (int y = std::max(b.lo.y, 0); y < std::min(b.hi.y, kH); ++y)
    for (int x = std::max(b.lo.x, 0); x < std::min(b.hi.x, kW); ++x) {
      const glm::ivec3 p = worldshots::Px(img, x, y) / 16;
      seen.insert(p.r * 256 + p.g * 16 + p.b);
    }
  return static_cast<int>(seen.size());
}

// Pixels much brighter than the box's darkest: the ink of a text on a dark plate.
inline int Ink(const engine::Pixmap& img, Box b) {
  float lo = 255;
  for (int y = b.lo.y; y < b.hi.y; ++y)
    for (int x = b.lo.x; x < b.hi.x; ++x)
      lo = std::min(lo, worldshots::Luma(worldshots::Px(img, x, y)));
  int n = 0;
  for (int y = b.lo.y; y < b.hi.y; ++y)
    for (int x = b.lo.x; x < b.hi.x; ++x)
      n += worldshots::Luma(worldshots::Px(img, x, y)) > lo + 90;
  return n;
}

// Draws the world as `suite`/`file`; with NF_SHOT_COPIES set, a copy goes there for a person.
inline engine::Pixmap ShotWithCopy(const std::string& suite, const std::string& file) {
  engine::Pixmap img = worldshots::DrawWorld(suite, file);
  if (const char* dir = std::getenv("NF_SHOT_COPIES")) {
    std::filesystem::create_directories(dir);
    engine::SavePng((std::filesystem::path(dir) / (file + ".png")).string(), img);
  }
  return img;
}

}  // namespace windowshots
