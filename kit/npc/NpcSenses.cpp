/*
 * Answers what a soldier can see, aim at and hide behind, using physics queries limited to
 * kLevelMask with triggers ignored. A target wraps either a soldier or the player, and its
 * accessors try the soldier reference first. Sight is a single straight line between two points,
 * and the cover search combines that test with a path line and a ground probe for each candidate
 * spot.
 */
#include "kit/npc/NpcSenses.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "kit/npc/NpcAI.h"
#include "kit/shooter/CameraControl.h"
#include "kit/shooter/PlayerController.h"
#include "kit/shooter/ShooterLayers.h"

namespace kit {

NpcTarget NpcTarget::Of(NpcAI* n) {
  NpcTarget t;
  t.npc = n;
  return t;
}

NpcTarget NpcTarget::Of(PlayerController* p) {
  NpcTarget t;
  t.player = p;
  return t;
}

bool NpcTarget::Valid() const {
  if (NpcAI* n = npc.get()) return n->IsAlive();
  if (PlayerController* p = player.get())
    return !p->dead && !p->restarting && p->hitPoints > 0.0f &&
           p->gameObject()->activeInHierarchy();
  // Reached when neither reference is set or the one that was has emptied, so a vanished opponent
  // counts as invalid.
  return false;
}

engine::GameObject* NpcTarget::object() const {
  if (NpcAI* n = npc.get()) return n->gameObject();
  if (PlayerController* p = player.get()) return p->gameObject();
  return nullptr;
}

glm::vec3 NpcTarget::Feet() const {
  engine::GameObject* g = object();
  return g ? g->transform()->position() : glm::vec3(0.0f);
}

glm::vec3 NpcTarget::Aim() const {
  if (NpcAI* n = npc.get()) return n->eyePosition() - glm::vec3(0.0f, 0.35f, 0.0f);
  if (PlayerController* p = player.get()) {
    if (auto* cc = p->gameObject()->GetComponent<engine::CharacterController>())
      return cc->bounds().center + glm::vec3(0.0f, 0.25f, 0.0f);
    return p->transform()->position() + glm::vec3(0.0f, 1.2f, 0.0f);
  }
  return glm::vec3(0.0f);
}

namespace senses {

bool LineOfSight(const glm::vec3& from, const glm::vec3& to) {
  return !engine::Physics::Instance().Linecast(from, to, nullptr, kLevelMask,
                                               engine::QueryTriggerInteraction::Ignore);
}

void KeepHitVolumesNonSolid() {
  auto& physics = engine::Physics::Instance();
  for (int hit : {kLayerEnemyHit, kLayerAllyHit})
    for (int layer = 0; layer < engine::kLayerCount; ++layer)
      if (physics.GetLayerCollision(hit, layer)) physics.SetLayerCollision(hit, layer, false);
}

PlayerController* LivingPlayer() {
  CameraControl* cam = CameraControl::Main();
  PlayerController* p = cam ? cam->player() : nullptr;
  return p && NpcTarget::Of(p).Valid() ? p : nullptr;
}

std::optional<glm::vec3> FindCover(const glm::vec3& from, const glm::vec3& threat, float radius) {
  auto& physics = engine::Physics::Instance();
  constexpr auto kIgnore = engine::QueryTriggerInteraction::Ignore;
  const glm::vec3 knee(0.0f, 0.5f, 0.0f), chest(0.0f, 1.0f, 0.0f);
  glm::vec3 away = from - threat;
  away.y = 0.0f;
  // Yaw measured from +Z towards +X, matching the sin/cos pair below; directly above or below the
  // threat there is no flat direction, so the search starts at yaw zero.
  const float base = glm::length(away) > 1e-3f ? std::atan2(away.x, away.z) : 0.0f;
  std::optional<glm::vec3> best;
  float bestScore = 1e9f;
  for (float r : {2.0f, 3.5f, radius}) {
    // With a radius of 3 the rings tried are 2 and 3; below 2 only the radius itself is left.
    if (r > radius) continue;
    for (int i = 0; i < 12; ++i) {
      // Round from the side facing away from the threat.
      const float a =
          base + glm::radians(30.0f * static_cast<float>((i + 1) / 2) * (i % 2 ? 1.0f : -1.0f));
      glm::vec3 spot = from + glm::vec3(std::sin(a), 0.0f, std::cos(a)) * r;
      // A knee-high line must be clear from start to spot, which rejects spots behind a wall.
      if (physics.Linecast(from + knee, spot + knee, nullptr, kLevelMask, kIgnore)) continue;
      engine::RaycastHit ground;
      // Starts 1.5 above the feet and reaches 4 down, so ground up to 2.5 below is accepted and a
      // deeper drop is not.
      if (!physics.Raycast(spot + glm::vec3(0, 1.5f, 0), glm::vec3(0, -1, 0), &ground, 4.0f,
                           kLevelMask, kIgnore))
        continue;
      spot.y = ground.point.y;
      if (LineOfSight(spot + chest, threat)) continue;
      // Near spots first; spots that close in on the threat cost more.
      const float score =
          r + std::max(0.0f, glm::distance(threat, from) - glm::distance(threat, spot)) * 2.0f;
      if (score < bestScore) {
        bestScore = score;
        best = spot;
      }
    }
    // A wider ring is tried only when the nearer one gave nothing.
    if (best) return best;
  }
  return best;
}

}  // namespace senses
}  // namespace kit
