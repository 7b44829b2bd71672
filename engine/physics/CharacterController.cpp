#include "engine/physics/CharacterController.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QueryCallbacks.h"
#include "engine/physics/RayCaster.h"
#include "engine/physics/ShapeMath.h"
#include "engine/res/FieldReader.h"

namespace engine {
using bulletmath::Finite;
using bulletmath::ToBt;

namespace {
constexpr int kSlideIterations = 4;
constexpr float kTiny = 1e-5f;
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};

btTransform At(const glm::vec3& p) { return btTransform(btQuaternion::getIdentity(), ToBt(p)); }

int FlagFor(const glm::vec3& normal, float cosLimit) {
  if (normal.y >= cosLimit) return kCollisionBelow;
  if (normal.y <= -0.7f) return kCollisionAbove;
  return kCollisionSides;
}

QueryFilter SolidFilter(const CharacterController& cc, const btCollisionObject* self) {
  const GameObject* g = cc.gameObject();
  const int layer = g && g->layer() >= 0 && g->layer() < kLayerCount ? g->layer() : kLayerDefault;
  return QueryFilter{Physics::Instance().CollisionMask(layer), false, self};
}
}  // namespace

void CharacterController::Read(FieldReader& r) {
  ReadCollider(r);
  if (isTrigger) {
    Log::Warning("CharacterController: a character cannot be a trigger; isTrigger ignored");
    isTrigger = false;
  }
  NF_FIELDS(r, center);
  const auto positive = [&](const char* field, float& v, float fallback) {
    if (r.Get(field, v) && shapemath::Sane(v, -1.0f) < 0) {
      Log::Warning(std::string("CharacterController: ") + field +
                   " must be finite and not negative; using the default");
      v = fallback;
    }
  };
  positive("radius", radius, 0.5f);
  positive("height", height, 2.0f);
  positive("slopeLimit", slopeLimit, 45.0f);
  positive("stepOffset", stepOffset, 0.3f);
  positive("skinWidth", skinWidth, 0.02f);
  slopeLimit = std::min(slopeLimit, 90.0f);
  if (stepOffset > std::max(height, 2.0f * radius)) {
    Log::Warning("CharacterController: stepOffset taller than the character; clamped");
    stepOffset = std::max(height, 2.0f * radius);
  }
}

glm::vec3 CharacterController::Scale() const {
  const glm::mat4 m = transform()->LocalToWorld();
  return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

glm::vec2 CharacterController::Scaled(const glm::vec3& scale) const {
  const float r =
      std::max(std::fabs(radius) * shapemath::MaxAbs(scale.x, scale.z), shapemath::kMinDimension);
  return {r, std::max(std::fabs(height * scale.y), 2.0f * r)};
}

std::unique_ptr<btCollisionShape> CharacterController::BuildShape(const glm::vec3& scale) const {
  const glm::vec2 s = Scaled(scale);
  return std::make_unique<btCapsuleShape>(s.x, 2.0f * shapemath::CapsuleHalfSegment(s.y, s.x));
}

Collider::ShapeKey CharacterController::Key() const {
  return {center.x, center.y, center.z, radius, height, 0.0f, 0.0f, 0.0f};
}

Bounds CharacterController::WorldBounds(const glm::mat4& world, const glm::vec3& scale) const {
  const glm::vec2 s = Scaled(scale);
  return {glm::vec3(world[3]) + center * scale,
          shapemath::CapsuleExtents(kUp, shapemath::CapsuleHalfSegment(s.y, s.x), s.x)};
}

CharacterController::SweepHit CharacterController::Sweep(const glm::vec3& from,
                                                         const glm::vec3& dir,
                                                         float distance) const {
  btCollisionObject* self = WorldObject();
  if (!self || distance <= kTiny) return {};
  auto* shape = static_cast<btConvexShape*>(self->getCollisionShape());
  SweepCollector found(SolidFilter(*this, self), false);
  found.SkipSeparating(ToBt(dir));
  Physics::Instance().CollisionWorld().convexSweepTest(shape, At(from), At(from + dir * distance),
                                                       found);
  if (found.hits.empty()) return {};
  const WorldHit& h = found.hits.front();
  return {true, h.fraction * distance, h.normal, h.point};
}

void CharacterController::Depenetrate(glm::vec3& pos) {
  // Spawned or pushed into something: step out along the deepest contact a few times.
  btCollisionObject* self = WorldObject();
  auto& world = Physics::Instance().CollisionWorld();
  for (int i = 0; i < 4; ++i) {
    self->setWorldTransform(At(pos));
    ContactCollector found(self, SolidFilter(*this, self));
    world.contactTest(self, found);
    float deepest = -1e-4f;
    glm::vec3 push(0.0f);
    for (auto& c : found.contacts)
      if (c.distance < deepest) {
        deepest = c.distance;
        push = c.push;
      }
    if (push == glm::vec3(0.0f)) break;
    pos += push * (-deepest + 1e-3f);
  }
}

float CharacterController::MoveUp(glm::vec3& pos, float distance, int& flags) {
  const SweepHit h = Sweep(pos, kUp, distance + skinWidth);
  float travel = distance;
  if (h.hit && h.distance - skinWidth < distance) {
    travel = std::max(0.0f, h.distance - skinWidth);
    flags |= kCollisionAbove;
  }
  pos.y += travel;
  return travel;
}

bool CharacterController::OnFace(const SweepHit& h) const {
  // A ray back along the contact normal finds the face that was touched; on an edge or corner the
  // face's normal differs from the contact's, which only leans between the faces.
  const btVector3 from = ToBt(h.point + h.normal * 0.05f);
  const btVector3 to = ToBt(h.point - h.normal * 0.05f);
  auto hits = RayCaster::Cast(Physics::Instance().CollisionWorld(), from, to,
                              SolidFilter(*this, WorldObject()), false);
  return !hits.empty() && glm::dot(hits.front().normal, h.normal) > 0.99f;
}

void CharacterController::Slide(glm::vec3& pos, const glm::vec3& motion, float cosLimit,
                                float climbTop, int& flags) {
  glm::vec3 remaining = motion;
  for (int i = 0; i < kSlideIterations; ++i) {
    const float dist = glm::length(remaining);
    if (dist < kTiny) return;
    const glm::vec3 dir = remaining / dist;
    const SweepHit h = Sweep(pos, dir, dist + skinWidth);
    if (!h.hit || h.distance >= dist + skinWidth) {
      pos += remaining;
      return;
    }
    const float travel = std::clamp(h.distance - skinWidth, 0.0f, dist);
    pos += dir * travel;
    glm::vec3 n = h.normal;
    // The rounded bottom meets a ledge's edge with a leaning normal; above a step's height that
    // edge is a wall, however walkable the lean looks.
    const bool wallEdge = n.y >= cosLimit && h.point.y > climbTop && !OnFace(h);
    flags |= wallEdge ? kCollisionSides : FlagFor(n, cosLimit);
    remaining = dir * (dist - travel);
    if (n.y < cosLimit || wallEdge) {
      // Walls and steep faces are slid along level, never climbed.
      n.y = 0.0f;
      const float len = glm::length(n);
      if (len < 1e-4f) return;
      n /= len;
    }
    remaining -= n * glm::dot(remaining, n);
    if (glm::dot(remaining, motion) <= 0.0f) return;  // wedged in a corner
  }
}

bool CharacterController::MoveDown(glm::vec3& pos, float distance, float cosLimit, float climbTop,
                                   int& flags) {
  glm::vec3 remaining(0.0f, -distance, 0.0f);
  for (int i = 0; i < kSlideIterations; ++i) {
    const float dist = glm::length(remaining);
    if (dist < kTiny) return false;
    const glm::vec3 dir = remaining / dist;
    const SweepHit h = Sweep(pos, dir, dist + skinWidth);
    if (!h.hit || h.distance >= dist + skinWidth) {
      pos += remaining;
      return false;
    }
    pos += dir * std::clamp(h.distance - skinWidth, 0.0f, dist);
    // An edge above a step's height is never ground: the capsule slides off it.
    const bool highEdge = h.point.y > climbTop && !OnFace(h);
    if (!highEdge && (h.normal.y >= cosLimit || SupportedBelow(pos, cosLimit))) {
      flags |= kCollisionBelow;
      return true;
    }
    // Too steep to stand on: what is left of the fall runs down the face.
    flags |= kCollisionSides;
    remaining = dir * (dist - std::clamp(h.distance - skinWidth, 0.0f, dist));
    remaining -= h.normal * glm::dot(remaining, h.normal);
  }
  return false;
}

bool CharacterController::SupportedBelow(const glm::vec3& pos, float cosLimit) const {
  // Resting on an edge (half on a step) counts as standing when there is walkable ground
  // straight below the centre within a step.
  btCollisionObject* self = WorldObject();
  const glm::vec2 s = Scaled(Scale());
  const float reach = s.y * 0.5f + stepOffset + skinWidth;
  const btVector3 from = ToBt(pos);
  const btVector3 to = ToBt(pos - kUp * reach);
  auto hits = RayCaster::Cast(Physics::Instance().CollisionWorld(), from, to,
                              SolidFilter(*this, self), false);
  return !hits.empty() && hits.front().normal.y >= cosLimit;
}

void CharacterController::PlaceAt(const glm::vec3& pos) {
  transform()->SetPosition(pos - center * Scale());
  Physics::Instance().RefreshCollider(*this);
}

int CharacterController::Move(const glm::vec3& motion) {
  if (!IsRegistered() || !WorldObject()) return kCollisionNone;
  if (!Finite(motion)) {
    Log::Warning("CharacterController: ignored a move that is not finite");
    return _flags;
  }
  Physics::Instance().SyncIfStale();
  glm::vec3 pos = transform()->position() + center * Scale();
  const glm::vec3 start = pos;
  Depenetrate(pos);

  int flags = kCollisionNone;
  const float cosLimit = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f))) - 1e-4f;
  const glm::vec3 horizontal(motion.x, 0.0f, motion.z);
  // Lift by a step first so low obstacles pass underneath; the drop afterwards lands on them.
  float stepUp = 0.0f;
  if (_grounded && stepOffset > 0.0f && glm::length(horizontal) > kTiny) {
    int ignored = 0;
    stepUp = MoveUp(pos, stepOffset, ignored);
  }
  if (motion.y > 0.0f) MoveUp(pos, motion.y, flags);
  // The highest edge a step may climb: the capsule's bottom where the move began, plus a step.
  const float climbTop = start.y - Scaled(Scale()).y * 0.5f + stepOffset + 1e-3f;
  Slide(pos, horizontal, cosLimit, climbTop, flags);
  const float down = stepUp + std::max(-motion.y, 0.0f);
  bool grounded = down > 0.0f && MoveDown(pos, down, cosLimit, climbTop, flags);
  if (!grounded && _grounded && motion.y <= 0.0f && stepOffset > 0.0f) {
    // Walking down stairs: ground within a step below is followed, not fallen to. Nothing
    // there: the snap is undone and the fall begins.
    glm::vec3 snapped = pos;
    int snapFlags = flags;
    if (MoveDown(snapped, stepOffset, cosLimit, climbTop, snapFlags)) {
      pos = snapped;
      flags = snapFlags;
      grounded = true;
    }
  }

  PlaceAt(pos);
  _grounded = grounded;
  _flags = flags;
  const float dt = Time::deltaTime();
  _velocity = dt > 0.0f ? (pos - start) / dt : glm::vec3(0.0f);
  return flags;
}

}  // namespace engine
