#pragma once
// Ray queries: the broadphase finds the candidates, then boxes, spheres and capsules are hit
// exactly (the library's general convex cast is several times slower and only near). A ray that
// starts inside a shape does not hit it.
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/QueryCallbacks.h"

namespace engine {

class RayCaster : public btBroadphaseRayCallback {
 public:
  RayCaster(const btVector3& from, const btVector3& to, const QueryFilter& filter, bool all);
  bool process(const btBroadphaseProxy* proxy) override;

  // The nearest hit only, or every hit (in no order) when `all`.
  static std::vector<WorldHit> Cast(btCollisionWorld& world, const btVector3& from,
                                    const btVector3& to, const QueryFilter& filter, bool all);

  std::vector<WorldHit> hits;

 private:
  void Test(const btCollisionObject* object, const btCollisionShape* shape,
            const btTransform& world, int child);
  void Add(const btCollisionObject* object, int child, float fraction, const btVector3& normal);

  btVector3 _from, _to;
  QueryFilter _filter;
  bool _all;
};

}  // namespace engine
