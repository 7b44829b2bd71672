/*
 * Turns a world-space segment into hits on collision objects. Cast builds a temporary collector
 * and hands it to the broadphase, which calls process for each candidate; process filters it,
 * opens a compound into its children and passes each shape to Test. Test moves the segment into
 * the shape's frame, solves it there and gives Add a fraction and a world normal. Fractions run
 * from 0 at the start to 1 at the end throughout, so hits on different shapes compare directly.
 */
#include "engine/physics/RayCaster.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/physics/BulletMath.h"

namespace engine {
namespace {
struct LocalHit {
  float t;
  btVector3 normal;
};

// The ray is o + t d for t in [0, 1], in the shape's own frame.
std::optional<LocalHit> HitSphere(const btVector3& o, const btVector3& d, const btVector3& c,
                                  float r) {
  const btVector3 m = o - c;
  const float cc = m.length2() - r * r;
  if (cc <= 0.0f) return std::nullopt;  // starts inside
  const float a = d.length2();
  // With b as half the usual linear coefficient, the factors 2 and 4 drop out of the quadratic.
  // For a start at x = -2, d = (4, 0, 0) and a unit sphere at the origin, cc is 3, a is 16, b is
  // -8 and disc is 16, so t = (8 - 4) / 16 = 0.25, which is x = -1.
  const float b = m.dot(d);
  const float disc = b * b - a * cc;
  if (disc < 0.0f || a <= 0.0f) return std::nullopt;
  const float t = (-b - std::sqrt(disc)) / a;
  if (t < 0.0f || t > 1.0f) return std::nullopt;
  return LocalHit{t, (m + d * t).normalized()};
}

// Clips the segment against the three pairs of faces: tmin holds the latest entry, tmax the
// earliest exit, and the box is missed once they cross. From x = -3 with d = (4, 0, 0) and half
// extents of 1, the x axis gives 0.5 and 1, so the hit is at 0.5 with normal -x.
std::optional<LocalHit> HitBox(const btVector3& o, const btVector3& d, const btVector3& half) {
  float tmin = 0.0f;
  float tmax = 1.0f;
  int axis = -1;
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(o[i]) > half[i]) inside = false;
    // A ray parallel to these faces does not cross them, so the axis either rules out a hit or
    // sets no limit; dividing by d[i] would give huge or undefined values.
    if (std::fabs(d[i]) < 1e-12f) {
      if (std::fabs(o[i]) > half[i]) return std::nullopt;
      continue;
    }
    float t1 = (-half[i] - o[i]) / d[i];
    float t2 = (half[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tmin) {
      tmin = t1;
      axis = i;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return std::nullopt;
  }
  if (inside || axis < 0) return std::nullopt;
  btVector3 n(0, 0, 0);
  n[axis] = d[axis] > 0 ? -1.0f : 1.0f;
  return LocalHit{tmin, n};
}

std::optional<LocalHit> HitCapsule(const btVector3& o, const btVector3& d, int up, float r,
                                   float halfHeight) {
  btVector3 a(0, 0, 0);
  a[up] = 1.0f;
  const float along = std::clamp(o.dot(a), -halfHeight, halfHeight);
  if ((o - a * along).length2() <= r * r) return std::nullopt;  // starts inside
  std::optional<LocalHit> best;
  const auto keep = [&](std::optional<LocalHit> h) {
    if (h && (!best || h->t < best->t)) best = h;
  };
  // The side: a cylinder around the axis, limited to the segment.
  const btVector3 op = o - a * o.dot(a);
  const btVector3 dp = d - a * d.dot(a);
  const float qa = dp.length2();
  if (qa > 1e-12f) {
    const float qb = op.dot(dp);
    const float qc = op.length2() - r * r;
    const float disc = qb * qb - qa * qc;
    if (disc >= 0.0f) {
      const float t = (-qb - std::sqrt(disc)) / qa;
      const btVector3 p = o + d * t;
      const float h = p.dot(a);
      if (t >= 0.0f && t <= 1.0f && std::fabs(h) <= halfHeight)
        keep(LocalHit{t, (p - a * h).normalized()});
    }
  }
  // Whole spheres stand in for the caps. Their inner halves do not matter: from a start outside
  // the capsule the ray meets the outer surface first, and keep takes the smallest t.
  keep(HitSphere(o, d, a * halfHeight, r));
  keep(HitSphere(o, d, -a * halfHeight, r));
  return best;
}
}  // namespace

RayCaster::RayCaster(const btVector3& from, const btVector3& to, const QueryFilter& filter,
                     bool all)
    : _from(from), _to(to), _filter(filter), _all(all) {
  // The cached values the broadphase's ray walk expects.
  btVector3 dir = to - from;
  const float len = dir.length();
  dir = len > 0.0f ? dir / len : btVector3(1, 0, 0);
  for (int i = 0; i < 3; ++i) {
    // An axis the ray does not move along gets a huge finite inverse, which avoids dividing by
    // zero.
    m_rayDirectionInverse[i] = dir[i] == 0.0f ? static_cast<float>(BT_LARGE_FLOAT) : 1.0f / dir[i];
    m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
  }
  m_lambda_max = len;
}

std::vector<WorldHit> RayCaster::Cast(btCollisionWorld& world, const btVector3& from,
                                      const btVector3& to, const QueryFilter& filter, bool all) {
  RayCaster caster(from, to, filter, all);
  world.getBroadphase()->rayTest(from, to, caster);
  return std::move(caster.hits);
}

bool RayCaster::process(const btBroadphaseProxy* proxy) {
  if (!_filter.Admits(proxy)) return true;
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  const btCollisionShape* shape = object->getCollisionShape();
  if (shape->isCompound()) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
      Test(object, compound->getChildShape(i),
           object->getWorldTransform() * compound->getChildTransform(i), i);
  } else {
    Test(object, shape, object->getWorldTransform(), 0);
  }
  // Goes on even after a hit, since a later candidate may be nearer.
  return true;
}

void RayCaster::Test(const btCollisionObject* object, const btCollisionShape* shape,
                     const btTransform& world, int child) {
  const btTransform inv = world.inverse();
  const btVector3 o = inv(_from);
  // A direction takes the rotation only. The transform does not stretch lengths, so t in the
  // shape's frame is also the fraction along the world ray.
  const btVector3 d = inv.getBasis() * (_to - _from);
  std::optional<LocalHit> h;
  switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      h = HitBox(o, d, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin());
      break;
    case SPHERE_SHAPE_PROXYTYPE:
      h = HitSphere(o, d, btVector3(0, 0, 0),
                    static_cast<const btSphereShape*>(shape)->getRadius());
      break;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto* c = static_cast<const btCapsuleShape*>(shape);
      h = HitCapsule(o, d, c->getUpAxis(), c->getRadius(), c->getHalfHeight());
      break;
    }
    default: {
      // Any other shape goes through the library's own test.
      btCollisionWorld::ClosestRayResultCallback found(_from, _to);
      btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), _from),
                                      btTransform(btQuaternion::getIdentity(), _to),
                                      const_cast<btCollisionObject*>(object), shape, world, found);
      if (found.hasHit()) Add(object, child, found.m_closestHitFraction, found.m_hitNormalWorld);
      return;
    }
  }
  if (h) Add(object, child, h->t, world.getBasis() * h->normal);
}

void RayCaster::Add(const btCollisionObject* object, int child, float fraction,
                    const btVector3& normal) {
  WorldHit hit;
  hit.object = object;
  hit.child = child;
  hit.fraction = fraction;
  hit.point = bulletmath::ToGlm(_from.lerp(_to, fraction));
  hit.normal = bulletmath::ToGlm(normal.normalized());
  if (_all) {
    hits.push_back(hit);
  } else if (hits.empty()) {
    hits.push_back(hit);
  } else if (fraction < hits.front().fraction) {
    hits.front() = hit;
  }
}

}  // namespace engine
