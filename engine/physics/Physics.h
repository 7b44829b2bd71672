#pragma once
// The physics world: one per process. It steps at the fixed rate from the frame loop, keeps the
// collision matrix between the 32 layers, and answers ray, sphere and overlap queries.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerTracker.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btDbvtBroadphase;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionWorld;
class btCollisionObject;
struct btOverlapFilterCallback;

namespace engine {

class Collider;
class Rigidbody;

class Physics {
 public:
  static Physics& Instance();
  // False before the first use and once the process is shutting down.
  static bool Exists();
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // Tests: every object leaves the world (it rejoins when enabled again) and the settings go
  // back to their defaults.
  void Reset();

  static constexpr int kMaxSubSteps = 5;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  glm::vec3 gravity() const { return _gravity; }
  void SetGravity(const glm::vec3& g);
  // Whether queries asked with UseGlobal see trigger volumes (default: no).
  bool queriesHitTriggers() const { return _queriesHitTriggers; }
  void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }
  // The matrix is symmetric; by default every layer collides with every other.
  void SetLayerCollision(int a, int b, bool collide);
  bool GetLayerCollision(int a, int b) const;
  LayerMask CollisionMask(int layer) const;

  // Runs the fixed steps that this much game time owes (the frame loop calls it).
  void Advance(float deltaTime);
  // One step of `step` seconds: moved transforms in, simulation, bodies out, triggers.
  void Simulate(float step);
  // Pushes moved transforms into the world now. Queries do it by themselves once a frame and
  // after objects join, so only a query right after moving something in the same frame needs it.
  void SyncTransforms();
  // SyncTransforms unless done this frame and nothing joined since.
  void SyncIfStale();
  std::int64_t stepCount() const { return _steps; }

  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit* hit = nullptr,
               float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every hit, nearest first.
  std::vector<RaycastHit> RaycastAll(
      const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
      LayerMask mask = kDefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // A sphere swept along the ray; what it overlaps where it starts is not a hit.
  bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                  RaycastHit* hit = nullptr, float maxDistance = kInfinity,
                  LayerMask mask = kDefaultRaycastLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every hit, nearest first; what overlaps the start comes first at distance 0.
  std::vector<RaycastHit> SphereCastAll(
      const glm::vec3& origin, float radius, const glm::vec3& direction,
      float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  std::vector<Collider*> OverlapSphere(
      const glm::vec3& center, float radius, LayerMask mask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Whether anything lies on the segment from start to end.
  bool Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit* hit = nullptr,
                LayerMask mask = kDefaultRaycastLayers,
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Called by the components as they join and leave.
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  // Drops a collider that is being freed: no callbacks.
  void ForgetCollider(Collider& c);
  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  // Re-reads a standalone collider's pose from its transform now (a character that moved).
  void RefreshCollider(Collider& c);

  btCollisionWorld& CollisionWorld();
  // Objects in the world, for checks that nothing is left behind.
  int ObjectCount() const;
  // The collider behind a world object (and child shape of a body), or null.
  static Collider* ColliderOf(const btCollisionObject* object, int child);
  bool HitsTriggers(QueryTriggerInteraction triggers) const;

 private:
  Physics();
  void CreateWorld();
  void DetachEverything();
  void Detach(Collider& c);
  void SyncColliders();
  void SyncBodies();
  void WriteBackBodies();
  void MakeStandalone(Collider& c);
  void DropStandalone(Collider& c);
  void RebuildBody(Rigidbody& rb);
  void ApplyBodySettings(Rigidbody& rb);
  void RefreshShape(Collider& c, const glm::vec3& scale);
  void PoseStandalone(Collider& c, const glm::mat4& world);
  void AddToWorld(btCollisionObject& object, int layer);
  void WakeBodiesNear(btCollisionObject& object);
  // A ray (radius 0) or sphere cast; hits nearest first.
  std::vector<RaycastHit> Cast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                               float maxDistance, LayerMask mask, QueryTriggerInteraction triggers,
                               bool all);
  RaycastHit MakeHit(const btCollisionObject* object, int child, const glm::vec3& point,
                     const glm::vec3& normal, float distance) const;

  std::unique_ptr<btDefaultCollisionConfiguration> _config;
  std::unique_ptr<btCollisionDispatcher> _dispatcher;
  std::unique_ptr<btDbvtBroadphase> _broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
  std::unique_ptr<btDiscreteDynamicsWorld> _world;
  std::unique_ptr<btOverlapFilterCallback> _pairFilter;

  std::vector<Collider*> _colliders;
  std::vector<Rigidbody*> _bodies;
  TriggerTracker _triggers;
  std::array<LayerMask, kLayerCount> _matrix{};
  glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
  bool _queriesHitTriggers = false;
  double _accumulator = 0.0;
  std::int64_t _steps = 0;
  std::int64_t _syncedFrame = -1;
  bool _dirty = true;
  std::uint64_t _hook = 0;
};

}  // namespace engine
