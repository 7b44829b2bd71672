/*
 * Carries script calls and content settings over to a Bullet body. Enabling hands the component to
 * Physics, and disabling or destroying it takes it out again. While there is no _body, velocities
 * wait in the pending fields, but forces are dropped. With a body, velocity and force calls are
 * ignored if isKinematic is set, and otherwise wake the body after changing it. Read only stores
 * mass, drag and constraints in the fields; it does not touch Bullet.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"
#include "engine/res/FieldReader.h"

namespace engine {
using bulletmath::Finite;
using bulletmath::ToBt;
using bulletmath::ToGlm;

namespace {
// The match is exact and case-sensitive. An unknown name gives nullopt, which the caller can tell
// from "None", whose value is 0.
std::optional<int> ConstraintByName(std::string_view s) {
  static const std::pair<std::string_view, int> kNames[] = {
      {"None", kFreezeNone},
      {"FreezePositionX", kFreezePositionX},
      {"FreezePositionY", kFreezePositionY},
      {"FreezePositionZ", kFreezePositionZ},
      {"FreezeRotationX", kFreezeRotationX},
      {"FreezeRotationY", kFreezeRotationY},
      {"FreezeRotationZ", kFreezeRotationZ},
      {"FreezePosition", kFreezePosition},
      {"FreezeRotation", kFreezeRotation},
      {"FreezeAll", kFreezeAll},
  };
  for (auto& [n, v] : kNames)
    if (n == s) return v;
  return std::nullopt;
}

}  // namespace

Rigidbody::Rigidbody() = default;

// Physics is told while the members are still alive, because they own the Bullet body and its
// shapes. If Physics is already gone, the unique_ptrs alone free them.
Rigidbody::~Rigidbody() {
  if (_body && Physics::Exists()) Physics::Instance().RemoveBody(*this);
}

void Rigidbody::Read(FieldReader& r) {
  // Written as a negated test so that NaN, which fails any comparison, is caught too. Zero is
  // refused because Bullet treats a body of mass 0 as static.
  if (r.Get("mass", mass) && !(mass > 0.0f && std::isfinite(mass))) {
    Log::Warning("Rigidbody: mass must be positive; using 1");
    mass = 1.0f;
  }
  if (r.Get("drag", drag) && !(drag >= 0.0f && std::isfinite(drag))) {
    Log::Warning("Rigidbody: drag must not be negative; using 0");
    drag = 0.0f;
  }
  if (r.Get("angularDrag", angularDrag) && !(angularDrag >= 0.0f && std::isfinite(angularDrag))) {
    Log::Warning("Rigidbody: angularDrag must not be negative; using 0.05");
    angularDrag = 0.05f;
  }
  NF_FIELDS(r, useGravity, isKinematic);
  // Either the flag bits or a list of their names.
  nlohmann::json c;
  if (r.Get("constraints", c)) {
    int flags = 0;
    bool ok = true;
    if (c.is_number_integer()) {
      flags = c.get<int>();
      // Bits outside kFreezeAll (126) raise the warning and are masked off below: 3 has the stray
      // bit 1, so 2 (FreezePositionX) is what remains.
      ok = (flags & ~kFreezeAll) == 0;
    } else if (c.is_array()) {
      for (auto& e : c) {
        // An entry that is not a string counts as an unknown name, and the good ones still apply:
        // ["FreezePositionX", "FreezeRotation", 5] warns and gives 2 | 112 = 114.
        auto v = e.is_string() ? ConstraintByName(e.get<std::string>()) : std::nullopt;
        if (v)
          flags |= *v;
        else
          ok = false;
      }
    } else {
      ok = false;
    }
    if (!ok) Log::Warning("Rigidbody: constraints has unknown values; those are left out");
    constraints = flags & kFreezeAll;
  }
}

void Rigidbody::OnEnable() { Physics::Instance().AddBody(*this); }
void Rigidbody::OnDisable() { Physics::Instance().RemoveBody(*this); }
void Rigidbody::OnDestroy() { Physics::Instance().RemoveBody(*this); }

// Before the body exists this reads back what SetVelocity stored.
glm::vec3 Rigidbody::velocity() const {
  return _body ? ToGlm(_body->getLinearVelocity()) : _pendingVelocity;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
  if (!Finite(v)) return Log::Warning("Rigidbody: ignored a velocity that is not finite");
  if (!_body) {
    _pendingVelocity = v;
    return;
  }
  if (isKinematic) return;
  // The factor works per axis, so a locked axis stays still: (3, 5, 0) with a factor of (1, 0, 1)
  // becomes (3, 0, 0).
  _body->setLinearVelocity(ToBt(v) * _body->getLinearFactor());
  // Setting a velocity does not wake a sleeping Bullet body by itself.
  _body->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
  return _body ? ToGlm(_body->getAngularVelocity()) : _pendingAngular;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
  if (!Finite(w)) return Log::Warning("Rigidbody: ignored an angular velocity that is not finite");
  if (!_body) {
    _pendingAngular = w;
    return;
  }
  if (isKinematic) return;
  _body->setAngularVelocity(ToBt(w) * _body->getAngularFactor());
  _body->activate(true);
}

glm::vec3 Rigidbody::ToImpulse(const glm::vec3& v, ForceMode mode) const {
  // Uses the mass Bullet was given, not a field changed since, so that Bullet's division by mass
  // cancels out. With an applied mass of 2, a VelocityChange of 3 becomes an impulse of 6, and 6 /
  // 2 is 3 again.
  const float m = _appliedMass > 0 ? _appliedMass : mass;
  switch (mode) {
    case ForceMode::Acceleration:
      return v * m;  // as a force
    case ForceMode::VelocityChange:
      return v * m;  // as an impulse
    default:
      return v;
  }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (!_body || isKinematic) return;
  if (!Finite(force)) return Log::Warning("Rigidbody: ignored a force that is not finite");
  const btVector3 f = ToBt(ToImpulse(force, mode));
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
    _body->applyCentralForce(f);  // spread over the next step
  else
    _body->applyCentralImpulse(f);
  _body->activate(true);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                                   ForceMode mode) {
  if (!_body || isKinematic) return;
  if (!Finite(force) || !Finite(position))
    return Log::Warning("Rigidbody: ignored a force that is not finite");
  const btVector3 f = ToBt(ToImpulse(force, mode));
  // Bullet wants the offset from the centre of mass in world axes; it is the lever arm for the
  // torque.
  const btVector3 rel = ToBt(position) - _body->getCenterOfMassPosition();
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
    _body->applyForce(f, rel);
  else
    _body->applyImpulse(f, rel);
  _body->activate(true);
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius,
                                  float upwardsModifier, ForceMode mode) {
  if (!_body || isKinematic) return;
  if (!std::isfinite(force) || !std::isfinite(radius) || !std::isfinite(upwardsModifier) ||
      !Finite(position))
    return Log::Warning("Rigidbody: ignored an explosion that is not finite");
  const glm::vec3 com = ToGlm(_body->getCenterOfMassPosition());
  // Measured from the real centre, not the lowered one, so upwardsModifier changes the direction
  // of the push but not its strength.
  const float distance = glm::length(com - position);
  float scale = 1.0f;
  if (radius > 0.0f) {
    if (distance >= radius) return;
    // With a radius of 10 and a distance of 4 the scale is 0.6, so a force of 100 pushes with 60.
    // A negative radius skips this, as 0 does.
    scale = 1.0f - distance / radius;
  }
  // A blast at the origin with a modifier of 2 and a body at (2, 0, 0) gives (2, 2, 0), a push 45
  // degrees upwards.
  glm::vec3 dir = com - (position - glm::vec3(0.0f, upwardsModifier, 0.0f));
  const float len = glm::length(dir);
  // A body right on the centre has no direction to normalise, so it goes straight up.
  dir = len > 1e-6f ? dir / len : glm::vec3(0.0f, 1.0f, 0.0f);
  AddForce(dir * (force * scale), mode);
}

// False without a body too, so false does not mean that the body is being simulated.
bool Rigidbody::IsSleeping() const { return _body && !_body->isActive(); }

void Rigidbody::WakeUp() {
  if (_body) _body->activate(true);
}

}  // namespace engine
