#pragma once
// Result collectors for the world's sweep and contact tests. They filter by layer mask and
// trigger flag themselves (the library's own filter would also ask the hit object's mask).
#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/PhysicsLayers.h"

namespace engine {

struct QueryFilter {
  LayerMask mask = kAllLayers;
  bool hitTriggers = false;
  const btCollisionObject* ignore = nullptr;

  bool Admits(const btBroadphaseProxy* proxy) const;
};

struct WorldHit {
  const btCollisionObject* object = nullptr;
  int child = 0;  // shape index inside a body
  float fraction = 0.0f;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
};

struct WorldContact {
  const btCollisionObject* object = nullptr;
  int child = 0;
  float distance = 0.0f;  // negative: overlapping by that much
  glm::vec3 push{0.0f};   // unit direction that moves the probe out
};

class SweepCollector : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepCollector(const QueryFilter& filter, bool all) : _filter(filter), _all(all) {}
  // Skips surfaces the sweep moves away from or along (a character sliding off a wall).
  void SkipSeparating(const btVector3& direction) {
    _direction = direction;
    _skipSeparating = true;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.Admits(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override;

  std::vector<WorldHit> hits;

 private:
  QueryFilter _filter;
  bool _all;
  bool _skipSeparating = false;
  btVector3 _direction{0, 0, 0};
};

class ContactCollector : public btCollisionWorld::ContactResultCallback {
 public:
  ContactCollector(const btCollisionObject* probe, const QueryFilter& filter)
      : _probe(probe), _filter(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int partA,
                           int indexA, const btCollisionObjectWrapper* b, int partB,
                           int indexB) override;

  std::vector<WorldContact> contacts;

 private:
  const btCollisionObject* _probe;
  QueryFilter _filter;
};

}  // namespace engine
