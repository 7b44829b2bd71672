/*
 * Moves and turns a soldier. Steer bends a wished direction round walls, and Step applies the
 * velocity, gravity or flight, and a limited turn. The two share _preferredSide: Steer searches
 * that side first, and both flip it when it leads nowhere. Until Bind has set the owner, Step does
 * nothing.
 */
#include "kit/npc/NpcMotor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "kit/npc/NpcSenses.h"

namespace kit {
namespace {

glm::vec3 Horizontal(glm::vec3 v) {
  v.y = 0.0f;
  return v;
}

glm::vec3 RotateY(const glm::vec3& v, float degrees) {
  const float a = glm::radians(degrees);
  const float c = std::cos(a), s = std::sin(a);
  return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

}  // namespace

void NpcMotor::Bind(engine::GameObject* owner) {
  _owner = owner;
  _preferredSide = engine::Random::Value() < 0.5f ? 1 : -1;
}

engine::CharacterController* NpcMotor::Capsule() const {
  if (!_owner) return nullptr;
  auto* cc = _owner->GetComponent<engine::CharacterController>();
  return cc && cc->enabled() ? cc : nullptr;
}

bool NpcMotor::grounded() const {
  auto* cc = Capsule();
  return cc && cc->isGrounded();
}

bool NpcMotor::Blocked(const glm::vec3& dir, float probe) const {
  if (!_owner) return false;
  // A fat probe, so the capsule's shoulders clear corners too.
  const glm::vec3 from = _owner->transform()->position() + glm::vec3(0.0f, 0.7f, 0.0f);
  return engine::Physics::Instance().SphereCast(from, 0.3f, dir, nullptr, probe, senses::kLevelMask,
                                                engine::QueryTriggerInteraction::Ignore);
}

glm::vec3 NpcMotor::Steer(const glm::vec3& dir, float probe, double now) {
  if (!_owner || glm::length(dir) < 1e-4f) return dir;
  const bool detouring = now < _detourUntil;
  if (!Blocked(dir, probe)) {
    if (!detouring) return dir;
    // Round the end of the wall: go straight once there is room for a whole stride.
    if (!Blocked(dir, probe * 2.0f)) {
      _detourUntil = -1.0;
      return dir;
    }
  }
  // Tries 30 to 150 degrees on the chosen side, then the other. The side that worked is kept, so
  // the soldier does not waver between ways round; if both fail, the two flips cancel and it
  // stands still.
  for (int attempt = 0; attempt < 2; ++attempt) {
    for (float angle : {30.0f, 60.0f, 90.0f, 120.0f, 150.0f}) {
      const glm::vec3 d = RotateY(dir, angle * static_cast<float>(_preferredSide));
      if (!Blocked(d, probe)) {
        _detourUntil = now + 1.0;
        return d;
      }
    }
    _preferredSide = -_preferredSide;  // a dead end on this side
  }
  return glm::vec3(0.0f);
}

void NpcMotor::Step(glm::vec3 wish, glm::vec3 face, float turnSpeed, float gravity, bool fly,
                    float flyHeight, float dt) {
  if (!_owner || dt <= 0.0f) return;
  engine::Transform* t = _owner->transform();
  wish = Horizontal(wish);
  glm::vec3 motion = wish * dt;
  if (fly) {
    // Climbs or sinks two units a second for each unit of height missing, capped at 4, so it
    // starts to ease off 2 units from flyHeight.
    _vy = std::clamp((flyHeight - t->position().y) * 2.0f, -4.0f, 4.0f);
  } else if (grounded() && _vy <= 0.0f) {
    _vy = -1.0f;  // keeps it pressed onto slopes and steps down
  } else {
    _vy = std::max(_vy - gravity * dt, -30.0f);
  }
  motion.y = _vy * dt;
  const glm::vec3 before = t->position();
  if (auto* cc = Capsule()) {
    const int flags = cc->Move(motion);
    if ((flags & engine::kCollisionAbove) && _vy > 0.0f) _vy = 0.0f;
  } else {
    t->SetPosition(before + motion);
  }
  // Measured from where it ended up, not from the wish, so a soldier pushing against a wall reads
  // as slow. With a wish of 4.5, staying below 0.45 for over 0.7 seconds counts as stuck.
  _speed = dt > 0.0f ? glm::length(Horizontal(t->position() - before)) / dt : 0.0f;
  // Pressed into a corner the look ahead missed: try the other way round.
  const float wished = glm::length(wish);
  _stuck = wished > 0.5f && _speed < wished * 0.1f ? _stuck + dt : 0.0f;
  if (_stuck > 0.7f) {
    _stuck = 0.0f;
    _preferredSide = -_preferredSide;
  }

  face = Horizontal(face);
  if (glm::length(face) < 1e-4f) return;
  face = glm::normalize(face);
  const glm::vec3 fwd = Horizontal(t->forward());
  const float current = glm::length(fwd) > 1e-4f ? std::atan2(fwd.x, fwd.z) : 0.0f;
  const float goal = std::atan2(face.x, face.z);
  // Wraps to the short way round: from 170 to -170 degrees the raw difference of -340 becomes 20.
  // At 300 degrees a second, a 0.02 second frame turns 6 of them.
  float delta = std::remainder(goal - current, 2.0f * glm::pi<float>());
  const float maxTurn = glm::radians(turnSpeed) * dt;
  delta = std::clamp(delta, -maxTurn, maxTurn);
  t->SetRotation(glm::angleAxis(current + delta, glm::vec3(0, 1, 0)));
}

}  // namespace kit
