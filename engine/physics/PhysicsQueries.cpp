// The queries of Physics: ray and sphere casts, overlaps, line of sight.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QueryCallbacks.h"
#include "engine/physics/RayCaster.h"

namespace engine {
using bulletmath::Finite;
using bulletmath::ToBt;

namespace {
// "Unlimited" casts stop here: far beyond any level, near enough for float precision.
constexpr float kMaxQueryDistance = 10000.0f;
}  // namespace

Transform* RaycastHit::transform() const { return gameObject ? gameObject->transform() : nullptr; }

// The child index tells apart the colliders that share one body. A hit with no collider behind it
// still gets its geometry here; Cast drops it afterwards.
RaycastHit Physics::MakeHit(const btCollisionObject* object, int child, const glm::vec3& point,
                            const glm::vec3& normal, float distance) const {
  RaycastHit h;
  h.point = point;
  h.normal = normal;
  h.distance = distance;
  h.collider = ColliderOf(object, child);
  if (h.collider) {
    h.gameObject = h.collider->gameObject();
    h.rigidbody = h.collider->attachedRigidbody();
  }
  return h;
}

// The ray and sphere casts all end up here. Both branches report hits as a fraction of the cast,
// which is scaled back to a distance: fraction 0.25 of a 40 unit cast is 10.
std::vector<RaycastHit> Physics::Cast(const glm::vec3& origin, float radius,
                                      const glm::vec3& direction, float maxDistance, LayerMask mask,
                                      QueryTriggerInteraction triggers, bool all) {
  std::vector<RaycastHit> out;
  const float length = glm::length(direction);
  // The negated comparisons also refuse NaN, which fails any comparison. An infinite maxDistance
  // passes and is cut below.
  if (!Finite(origin) || !Finite(direction) || !(length > 1e-8f) || !(maxDistance > 0.0f) ||
      !std::isfinite(radius))
    return out;
  SyncIfStale();
  const glm::vec3 dir = direction / length;
  // The cut has to come before the end point is computed: with kInfinity, a zero component of dir
  // would turn into NaN.
  const float distance = std::min(maxDistance, kMaxQueryDistance);
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + dir * distance);
  QueryFilter filter{mask, HitsTriggers(triggers), nullptr};

  // A negative radius is treated as a ray too, not refused.
  if (radius <= 0.0f) {
    for (auto& h : RayCaster::Cast(*_world, from, to, filter, all))
      out.push_back(MakeHit(h.object, h.child, h.point, h.normal, h.fraction * distance));
  } else {
    // Every hit is collected even for the nearest: a start overlap (at 0) must not hide the rest.
    btSphereShape sphere(radius);
    SweepCollector found(filter, true);
    const btQuaternion none = btQuaternion::getIdentity();
    _world->convexSweepTest(&sphere, btTransform(none, from), btTransform(none, to), found);
    for (auto& h : found.hits) {
      // A sphere that already overlaps something has not travelled, so the hit gets the origin as
      // its point and the reversed direction as its normal. Single casts skip it and go on to what
      // lies ahead.
      const bool atStart = h.fraction <= 0.0f;
      if (atStart && !all) continue;
      out.push_back(atStart ? MakeHit(h.object, h.child, origin, -dir, 0.0f)
                            : MakeHit(h.object, h.child, h.point, h.normal, h.fraction * distance));
    }
  }
  // This has to precede the trim to one hit, or an object without a collider could take the only
  // place.
  std::erase_if(out, [](const RaycastHit& h) { return !h.collider; });
  // Stable, so hits at equal distance, such as several start overlaps at 0, keep the order they
  // were found in.
  std::stable_sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  if (!all && out.size() > 1) out.resize(1);
  return out;
}

// On a miss *hit is left as it was, so callers must look at the return value first.
bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit* hit,
                      float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
  auto hits = Cast(origin, 0.0f, direction, maxDistance, mask, triggers, false);
  if (hits.empty()) return false;
  if (hit) *hit = hits.front();
  return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, LayerMask mask,
                                            QueryTriggerInteraction triggers) {
  return Cast(origin, 0.0f, direction, maxDistance, mask, triggers, true);
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                         RaycastHit* hit, float maxDistance, LayerMask mask,
                         QueryTriggerInteraction triggers) {
  auto hits = Cast(origin, radius, direction, maxDistance, mask, triggers, false);
  if (hits.empty()) return false;
  if (hit) *hit = hits.front();
  return true;
}

std::vector<RaycastHit> Physics::SphereCastAll(const glm::vec3& origin, float radius,
                                               const glm::vec3& direction, float maxDistance,
                                               LayerMask mask, QueryTriggerInteraction triggers) {
  return Cast(origin, radius, direction, maxDistance, mask, triggers, true);
}

// Tests a temporary probe object that is never added to the world, then reduces its contacts to a
// list of distinct colliders, in the order they were first found.
std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                              QueryTriggerInteraction triggers) {
  std::vector<Collider*> out;
  if (!Finite(center) || !(radius >= 0.0f) || !std::isfinite(radius)) return out;
  SyncIfStale();
  // A radius of 0 is accepted and becomes a tiny sphere, so a point can be queried.
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  QueryFilter filter{mask, HitsTriggers(triggers), &probe};
  ContactCollector found(&probe, filter);
  _world->contactTest(&probe, found);
  for (auto& c : found.contacts) {
    // Contacts can be reported across a small gap. A distance of 0.01 is dropped, while 0
    // (touching) and -0.02 (overlapping) count.
    if (c.distance > 0.0f) continue;
    Collider* col = ColliderOf(c.object, c.child);
    // One collider can produce several contacts, hence the search before adding.
    if (col && std::find(out.begin(), out.end(), col) == out.end()) out.push_back(col);
  }
  return out;
}

// The segment becomes a ray whose reach is its own length: an offset of (3, 0, 4) gives direction
// (0.6, 0, 0.8) and maxDistance 5. Cast's distance limit therefore applies to long segments as
// well.
bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit* hit,
                       LayerMask mask, QueryTriggerInteraction triggers) {
  const glm::vec3 d = end - start;
  const float length = glm::length(d);
  // Points that coincide give no direction to divide out, so they count as nothing in between.
  if (!(length > 1e-6f)) return false;
  return Raycast(start, d / length, hit, length, mask, triggers);
}

}  // namespace engine
