/*
 * Turns Bullet's sweep and contact callbacks into plain lists of world space hits and contacts.
 * QueryFilter judges an object by its tags and layer bits, and the collectors then record what
 * Bullet reports for it, with the child index needed to find the collider.
 */
#include "engine/physics/QueryCallbacks.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/ObjectTags.h"

namespace engine {
using bulletmath::ToGlm;

namespace {
glm::vec3 WorldNormal(const btCollisionObject* object, const btVector3& n, bool inWorld) {
  // A normal is a direction, so only the object's rotation applies, not its position.
  return ToGlm(inWorld ? n : object->getWorldTransform().getBasis() * n);
}
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) {
  // For compound shapes Bullet passes the child's index in the triangle field; without one, child
  // 0 is meant.
  return info && info->m_triangleIndex >= 0 ? info->m_triangleIndex : 0;
}
}  // namespace

bool QueryFilter::Admits(const btBroadphaseProxy* proxy) const {
  const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  if (!o || o == ignore) return false;
  const int flags = o->getUserIndex2();
  if (flags & objecttag::kEmptyBody) return false;
  if ((flags & objecttag::kTrigger) && !hitTriggers) return false;
  return (static_cast<LayerMask>(proxy->m_collisionFilterGroup) & mask) != 0;
}

btScalar SweepCollector::addSingleResult(btCollisionWorld::LocalConvexResult& r,
                                         bool normalInWorld) {
  WorldHit h;
  h.object = r.m_hitCollisionObject;
  h.child = ChildOf(r.m_localShapeInfo);
  h.fraction = r.m_hitFraction;
  // Despite the field's name, Bullet gives a sweep's hit point in world space.
  h.point = ToGlm(r.m_hitPointLocal);
  h.normal = WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorld);
  // A normal not facing against the motion means sliding along or leaving the surface. Returning
  // the unchanged fraction ignores the hit.
  if (_skipSeparating && bulletmath::ToBt(h.normal).dot(_direction) >= -1e-4f)
    return m_closestHitFraction;
  if (_all) {
    hits.push_back(h);
    // Leaving the limit as it was lets farther objects still be reported.
    return m_closestHitFraction;
  }
  hits.assign(1, h);
  // Shortens the sweep, so later hits must be nearer to replace this one.
  m_closestHitFraction = r.m_hitFraction;
  return r.m_hitFraction;
}

bool ContactCollector::needsCollision(btBroadphaseProxy* proxy) const {
  return proxy->m_clientObject != _probe && _filter.Admits(proxy);
}

btScalar ContactCollector::addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a,
                                           int, int indexA, const btCollisionObjectWrapper* b, int,
                                           int indexB) {
  // The normal lies on the second object and points at the first.
  const bool probeFirst = a->getCollisionObject() == _probe;
  WorldContact c;
  c.object = probeFirst ? b->getCollisionObject() : a->getCollisionObject();
  const int index = probeFirst ? indexB : indexA;
  c.child = index >= 0 ? index : 0;
  c.distance = cp.getDistance();
  // Flipped when the probe is second, so `push` points towards the probe either way.
  c.push = ToGlm(probeFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB);
  contacts.push_back(c);
  return 0;
}

}  // namespace engine
