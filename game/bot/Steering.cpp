/*
 * Keeps the wanted direction when its probe finds enough room, otherwise scores directions rotated
 * away from it and returns the best. Heights are dropped from the directions, so the probes run
 * level.
 */
#include "game/bot/Steering.h"

#include <cmath>

namespace game {
namespace {

// Turns about the vertical axis: at 90 degrees, +z becomes +x.
glm::vec3 Rotated(const glm::vec3& v, float degrees) {
  const float r = glm::radians(degrees), c = std::cos(r), s = std::sin(r);
  return {v.x * c + v.z * s, 0.0f, -v.x * s + v.z * c};
}

glm::vec3 Flat(const glm::vec3& v) {
  glm::vec3 f{v.x, 0.0f, v.z};
  const float len = glm::length(f);
  return len > 1e-5f ? f / len : glm::vec3(0.0f);
}

}  // namespace

glm::vec3 Steering::Choose(const glm::vec3& position, const glm::vec3& wanted,
                           const glm::vec3& previous, const BotWorld& world) {
  const glm::vec3 want = Flat(wanted);
  if (want == glm::vec3(0.0f)) return want;
  const glm::vec3 origin = position + glm::vec3(0.0f, kProbeHeight, 0.0f);
  if (world.Probe(origin, want, kProbeLength) >= kNeedFree) return want;
  const glm::vec3 prev = Flat(previous);
  glm::vec3 best(0.0f);
  float bestScore = -1e9f;
  // Fan out on both sides; behind is allowed only as a last resort.
  for (float step = 20.0f; step <= 180.0f; step += 20.0f) {
    for (float side : {1.0f, -1.0f}) {
      const glm::vec3 dir = Rotated(want, step * side);
      const float free = world.Probe(origin, dir, kProbeLength);
      if (free < kNeedFree) continue;
      // Closeness to the wanted direction counts most. Keeping near the previous direction adds up
      // to 0.25, which discourages switching sides between frames. With no previous direction, 20
      // degrees off with full room scores about 0.94 + 0.3 = 1.24.
      const float score = glm::dot(dir, want) + 0.3f * free / kProbeLength +
                          (prev == glm::vec3(0.0f) ? 0.0f : 0.25f * glm::dot(dir, prev));
      if (score > bestScore) {
        bestScore = score;
        best = dir;
      }
    }
  }
  return best;
}

}  // namespace game
