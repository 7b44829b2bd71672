#pragma once
// Picks a walking direction close to the wanted one that ray probes find free, so the bot
// slides round crates and corners instead of pressing into them.
#include <glm/glm.hpp>

#include "game/bot/BotTypes.h"

namespace game {

class Steering {
 public:
  static constexpr float kProbeHeight = 0.6f;
  static constexpr float kProbeLength = 2.5f;
  static constexpr float kNeedFree = 1.1f;  // body radius plus a step of margin

  // `wanted` and `previous` are horizontal; the result is a horizontal unit vector, or zero
  // when every probed direction is blocked.
  static glm::vec3 Choose(const glm::vec3& position, const glm::vec3& wanted,
                          const glm::vec3& previous, const BotWorld& world);
};

}  // namespace game
