/*
 * Runs the Bullet world and keeps it in step with the scene. A frame hook gathers time and runs
 * fixed steps; each pulls transforms in, simulates, writes dynamic poses back and then updates
 * triggers. Changes are noticed by comparing current values with the _synced, _applied and
 * _written copies kept on the components, so setters need not report them. A registered collider
 * has either a world object of its own or a place in its body's compound. Shapes must outlive
 * whatever points at them, which dictates much of the order below.
 */
#include "engine/physics/Physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ObjectTags.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
using bulletmath::MakeTransform;
using bulletmath::ToBt;
using bulletmath::ToGlm;

namespace {
// Lets Exists answer without calling Instance, which would create the physics world just to ask.
bool g_exists = false;

// The solver needs contacts only where it can move something, and never for triggers; this
// keeps the static level from pairing with itself.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    // Both sides must accept each other; one refusing mask is enough to drop the pair.
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    // The flags are or-ed, so one object tagged kNoPairs is enough to drop the pair.
    if ((a->getUserIndex2() | b->getUserIndex2()) & objecttag::kNoPairs) return false;
    return !a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject();
  }
};

// Wakes sleeping bodies whose boxes touch a region (a static collider moved through it).
struct BodyWaker : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (auto* b = btRigidBody::upcast(o); b && !b->isStaticOrKinematicObject()) b->activate(true);
    return true;
  }
};

int LayerOf(const GameObject* g) {
  const int l = g ? g->layer() : 0;
  return l >= 0 && l < kLayerCount ? l : kLayerDefault;
}

// The length of each matrix column is the scale on that axis. The sign is lost: a scale of -2
// comes out as 2.
glm::vec3 LossyScale(const glm::mat4& m) {
  return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

// Compares exactly, with no tolerance. That works because the stored pose is read back from the
// transform itself.
bool SamePose(const glm::vec3& p, const glm::quat& q, const glm::vec3& p2, const glm::quat& q2) {
  return p == p2 && q == q2;
}
}  // namespace

Physics& Physics::Instance() {
  static Physics physics;
  return physics;
}

bool Physics::Exists() { return g_exists; }

Physics::Physics() {
  // The world is made first so that it outlives this.
  World& world = World::Instance();
  _matrix.fill(kAllLayers);
  CreateWorld();
  _hook = world.AddFrameHook([this] { Advance(Time::deltaTime()); });
  g_exists = true;
}

Physics::~Physics() {
  // Cleared first, so a collider destroyed from here on sees that Exists is false and leaves the
  // world alone.
  g_exists = false;
  // Needs _world alive, because it takes the objects out of it. The world then goes before the
  // parts it was built on.
  DetachEverything();
  World::Instance().RemoveFrameHook(_hook);
  _world.reset();
  _pairFilter.reset();
  _solver.reset();
  _broadphase.reset();
  _dispatcher.reset();
  _config.reset();
}

void Physics::CreateWorld() {
  // The old world points at the parts replaced below, so it has to go before them.
  _world.reset();
  _config = std::make_unique<btDefaultCollisionConfiguration>();
  _dispatcher = std::make_unique<btCollisionDispatcher>(_config.get());
  _broadphase = std::make_unique<btDbvtBroadphase>();
  _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  _world = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(),
                                                     _solver.get(), _config.get());
  _pairFilter = std::make_unique<PairFilter>();
  _world->getPairCache()->setOverlapFilterCallback(_pairFilter.get());
  _world->setGravity(ToBt(_gravity));
  // Static objects get their boxes updated when they move, not every step.
  _world->setForceUpdateAllAabbs(false);
}

void Physics::Reset() {
  DetachEverything();
  _gravity = {0.0f, -9.81f, 0.0f};
  _matrix.fill(kAllLayers);
  _queriesHitTriggers = false;
  _accumulator = 0.0;
  _steps = 0;
  _syncedFrame = -1;
  _dirty = true;
  CreateWorld();
  World& world = World::Instance();
  world.RemoveFrameHook(_hook);
  _hook = world.AddFrameHook([this] { Advance(Time::deltaTime()); });
}

// Empties the world but leaves the components alive. They count as unregistered afterwards and
// come back only through AddCollider and AddBody.
void Physics::DetachEverything() {
  _triggers.Clear();
  // Bodies first: their compounds point at the colliders' shapes.
  for (Rigidbody* rb : _bodies) {
    if (rb->_body && rb->_body->isInWorld()) _world->removeRigidBody(rb->_body.get());
    rb->_body.reset();
    rb->_compound.reset();
    rb->_placeholder.reset();
    rb->_parts.clear();
  }
  for (Collider* c : _colliders) {
    if (c->_object) _world->removeCollisionObject(c->_object.get());
    c->_object.reset();
    c->_shape.reset();
    c->_body = nullptr;
    c->_registered = false;
  }
  _bodies.clear();
  _colliders.clear();
}

void Physics::SetGravity(const glm::vec3& g) {
  if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z))
    return Log::Warning("Physics: ignored a gravity that is not finite");
  _gravity = g;
  _world->setGravity(ToBt(g));
  // The world only tells bodies that are awake.
  for (Rigidbody* rb : _bodies) {
    // Bodies without gravity are left as they are. A kinematic one picks up the new value when it
    // turns dynamic, because ApplyBodySettings then sets gravity again.
    if (!rb->_appliedGravity || rb->_appliedKinematic) continue;
    rb->_body->setGravity(ToBt(g));
    rb->_body->activate(true);
  }
}

void Physics::SetLayerCollision(int a, int b, bool collide) {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount)
    return Log::Warning("Physics: layer collision asked for a layer outside 0..31");
  // The matrix is kept symmetric: for layers 3 and 5, row 3 changes the bit of 5 and row 5 the bit
  // of 3. PairFilter asks both sides, so a one-sided bit would never let a pair through.
  auto& ra = _matrix[static_cast<std::size_t>(a)];
  auto& rb = _matrix[static_cast<std::size_t>(b)];
  if (collide) {
    ra |= LayerBit(b);
    rb |= LayerBit(a);
  } else {
    ra &= ~LayerBit(b);
    rb &= ~LayerBit(a);
  }
  // Every object on those layers takes its new mask at the next sync.
  for (Collider* c : _colliders) c->_syncedLayer = -1;
  // LayerOf never returns -1, so the comparison in SyncBodies is sure to differ and the body is
  // rebuilt.
  for (Rigidbody* r : _bodies) r->_syncedLayer = -1;
  _dirty = true;
}

bool Physics::GetLayerCollision(int a, int b) const {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
  return (_matrix[static_cast<std::size_t>(a)] & LayerBit(b)) != 0;
}

// A layer out of range gets an empty mask, which matches no layer.
LayerMask Physics::CollisionMask(int layer) const {
  return layer >= 0 && layer < kLayerCount ? _matrix[static_cast<std::size_t>(layer)] : 0;
}

void Physics::Advance(float deltaTime) {
  const float step = Time::fixedDeltaTime();
  // Written as negated comparisons so that a NaN is turned away as well.
  if (!(deltaTime > 0.0f) || !std::isfinite(deltaTime) || !(step > 0.0f)) return;
  _accumulator += deltaTime;
  int steps = 0;
  // With a step of 0.02 and 0.05 gathered, two steps run if kMaxSubSteps allows them, and 0.01
  // waits for the next frame.
  while (_accumulator >= step && steps < kMaxSubSteps) {
    Simulate(step);
    _accumulator -= step;
    ++steps;
  }
  // Time the machine could not keep up with is dropped rather than owed for ever.
  if (_accumulator >= step) _accumulator = std::fmod(_accumulator, static_cast<double>(step));
}

void Physics::Simulate(float step) {
  if (!(step > 0.0f) || !std::isfinite(step)) return;
  ++_steps;
  SyncTransforms();
  // Zero substeps makes Bullet advance once by exactly this step. The accumulator in Advance
  // already splits up the time, so Bullet must not do it again.
  _world->stepSimulation(step, 0, step);
  WriteBackBodies();
  _world->updateAabbs();
  // Runs after the write-back, so colliders that moved with a body are in their new place before
  // the overlaps are worked out.
  SyncColliders();  // triggers and children riding on bodies
  _triggers.Update(*_world, _colliders, _matrix);
}

// Colliders go first: a changed isTrigger can move one into or out of a compound, and SyncBodies
// should see the final parts.
void Physics::SyncTransforms() {
  SyncColliders();
  SyncBodies();
  _syncedFrame = Time::frameCount();
  // Cleared last, because RebuildBody sets it again during the sync.
  _dirty = false;
}

// Skips the work when a sync has already run this frame and nothing has set _dirty since.
void Physics::SyncIfStale() {
  if (_dirty || _syncedFrame != Time::frameCount()) SyncTransforms();
}

// The layer indexes the matrix unchecked, so callers pass a value that came from LayerOf. A body
// has to enter through addRigidBody, or the solver would not move it.
void Physics::AddToWorld(btCollisionObject& object, int layer) {
  const int group = static_cast<int>(LayerBit(layer));
  const int mask = static_cast<int>(_matrix[static_cast<std::size_t>(layer)]);
  if (auto* body = btRigidBody::upcast(&object))
    _world->addRigidBody(body, group, mask);
  else
    _world->addCollisionObject(&object, group, mask);
}

void Physics::AddCollider(Collider& c) {
  if (c._registered || !c.gameObject()) return;
  c._registered = true;
  c._syncedTrigger = c.isTrigger;
  // Must come before RebuildBody, which finds the parts of a body by walking _colliders.
  _colliders.push_back(&c);
  _dirty = true;
  Rigidbody* rb = c.StaysStandalone() ? nullptr : c.gameObject()->GetComponent<Rigidbody>();
  if (rb && rb->IsInWorld())
    RebuildBody(*rb);
  else
    MakeStandalone(c);
}

void Physics::RemoveCollider(Collider& c) {
  if (!c._registered) return;
  // Detached first, so whatever the exit calls do sees the world without it.
  Detach(c);
  _triggers.Forget(c, true);
}

// Called from the collider's destructor. It passes false where RemoveCollider passes true, so that
// no exit calls are made for an object that is going away.
void Physics::ForgetCollider(Collider& c) {
  if (!c._registered) return;
  Detach(c);
  _triggers.Forget(c, false);
}

void Physics::Detach(Collider& c) {
  c._registered = false;
  // RebuildBody walks this list, so the collider has to leave it first or it would be added again.
  // During ~Collider this also keeps its pure virtual functions from being called.
  std::erase(_colliders, &c);
  _dirty = true;
  if (Rigidbody* rb = c._body) {
    c._body = nullptr;
    RebuildBody(*rb);
  } else {
    DropStandalone(c);
  }
  // Freed last, once neither a compound nor a world object uses it.
  c._shape.reset();
}

void Physics::RefreshShape(Collider& c, const glm::vec3& scale) {
  c._shape = c.BuildShape(scale);
  c._shapeScale = scale;
  c._shapeKey = c.Key();
}

void Physics::MakeStandalone(Collider& c) {
  const glm::mat4 world = c.transform()->LocalToWorld();
  const glm::vec3 scale = LossyScale(world);
  // A shape that still fits is kept, for instance when only isTrigger changed.
  if (!c._shape || c._shapeScale != scale || c._shapeKey != c.Key()) RefreshShape(c, scale);
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(c._shape.get());
  object->setUserPointer(&c);
  object->setUserIndex(objecttag::kCollider);
  int tags = 0;
  // Tested before isTrigger, so a character stays solid even if a script sets that flag. Being
  // kinematic, it pairs with dynamic bodies but not with static objects.
  if (dynamic_cast<CharacterController*>(&c)) {
    object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    object->setActivationState(DISABLE_DEACTIVATION);
  } else if (c.isTrigger) {
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                              btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Asleep, so updateAabbs passes it over; PoseStandalone refreshes its box when it moves.
    object->setActivationState(ISLAND_SLEEPING);
    tags = objecttag::kTrigger | objecttag::kNoPairs;
  } else {
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    object->setActivationState(ISLAND_SLEEPING);
  }
  object->setUserIndex2(tags);
  c._object = std::move(object);
  c._syncedTrigger = c.isTrigger;
  // The pose is set before joining, because the broadphase box is computed from it on entry.
  PoseStandalone(c, world);
  c._syncedLayer = LayerOf(c.gameObject());
  AddToWorld(*c._object, c._syncedLayer);
}

void Physics::DropStandalone(Collider& c) {
  if (!c._object) return;
  _world->removeCollisionObject(c._object.get());
  c._object.reset();
}

void Physics::PoseStandalone(Collider& c, const glm::mat4& world) {
  const glm::vec3 scale = LossyScale(world);
  glm::vec3 position;
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  if (c.FollowsRotation()) {
    position = glm::vec3(world * glm::vec4(c.LocalCenter(), 1.0f));
    rotation = c.transform()->rotation();
  } else {
    // The centre is scaled but not rotated: center (0, 1, 0) at scale (1, 2, 1) lies 2 above the
    // origin, however the object is tilted.
    position = glm::vec3(world[3]) + c.LocalCenter() * scale;
  }
  c._object->setWorldTransform(MakeTransform(position, rotation));
  c._object->setInterpolationWorldTransform(c._object->getWorldTransform());
  c._syncedWorld = world;
  // There is no handle while the object is out of the world, as when SyncColliders reshapes it;
  // joining computes the box then.
  if (c._object->getBroadphaseHandle()) _world->updateSingleAabb(c._object.get());
}

// Publishes a new pose at once, without checking the shape or layer. CharacterController calls it
// after each move so later queries see the capsule where it now stands.
void Physics::RefreshCollider(Collider& c) {
  if (c._object) PoseStandalone(c, c.transform()->LocalToWorld());
}

void Physics::WakeBodiesNear(btCollisionObject& object) {
  btBroadphaseProxy* h = object.getBroadphaseHandle();
  if (!h) return;
  btVector3 lo, hi;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
  lo.setMin(h->m_aabbMin);  // where it was, too: what rested on it must fall
  hi.setMax(h->m_aabbMax);
  // Widens the region a little, so bodies resting just off the surface are found too.
  const btVector3 pad(0.05f, 0.05f, 0.05f);
  BodyWaker waker;
  _broadphase->aabbTest(lo - pad, hi + pad, waker);
}

void Physics::SyncColliders() {
  for (std::size_t i = 0; i < _colliders.size(); ++i) {
    Collider& c = *_colliders[i];
    if (c.isTrigger != c._syncedTrigger) {
      // Moves between a body's compound and a world object of its own.
      c._syncedTrigger = c.isTrigger;
      Rigidbody* rb = c._body;
      if (!rb) {
        DropStandalone(c);
        rb = c.gameObject()->GetComponent<Rigidbody>();
        if (rb && !rb->IsInWorld()) rb = nullptr;
      }
      c._body = nullptr;
      if (rb) RebuildBody(*rb);
      // RebuildBody sets c._body if it took the collider in. Triggers and characters are passed
      // over there and need an object of their own.
      if (!c._body) MakeStandalone(c);
      continue;
    }
    if (!c._object) continue;  // part of a body: the body's sync handles it
    const glm::mat4 world = c.transform()->LocalToWorld();
    const int layer = LayerOf(c.gameObject());
    const bool moved = world != c._syncedWorld;
    // The scale comes from the matrix, so an unchanged matrix means the stored scale still holds.
    const glm::vec3 scale = moved ? LossyScale(world) : c._shapeScale;
    const bool reshaped = c._shapeKey != c.Key() || scale != c._shapeScale;
    if (reshaped || layer != c._syncedLayer) {
      // A new shape or mask: leave and rejoin so no stale pair survives.
      _world->removeCollisionObject(c._object.get());
      if (reshaped) {
        RefreshShape(c, scale);
        c._object->setCollisionShape(c._shape.get());
      }
      PoseStandalone(c, world);
      c._syncedLayer = layer;
      AddToWorld(*c._object, layer);
    } else if (moved) {
      // A sleeping body does not notice by itself that its support has moved. Triggers hold
      // nothing up, and characters are kinematic rather than static, so neither counts here.
      const bool solidStatic = !c.isTrigger && c._object->isStaticObject();
      if (solidStatic) WakeBodiesNear(*c._object);
      PoseStandalone(c, world);
    }
  }
}

void Physics::AddBody(Rigidbody& rb) {
  if (rb._body || !rb.gameObject()) return;
  for (auto* other : rb.gameObject()->GetComponents<Rigidbody>())
    if (other != &rb && other->IsInWorld())
      return Log::Warning("Rigidbody: '" + rb.gameObject()->name() +
                          "' already has a body; the second one stays out of the world");
  const glm::vec3 position = rb.transform()->position();
  const glm::quat rotation = rb.transform()->rotation();
  // No motion state, because SyncBodies and WriteBackBodies carry the poses. The shape is null
  // until RebuildBody assigns one, so the body must not join the world before that.
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, nullptr);
  info.m_startWorldTransform = MakeTransform(position, rotation);
  rb._body = std::make_unique<btRigidBody>(info);
  rb._body->setUserPointer(&rb);
  rb._body->setUserIndex(objecttag::kBody);
  rb._appliedMass = -1.0f;
  // Recorded as already written, so the next sync does not take the starting pose for a teleport.
  rb._writtenPosition = position;
  rb._writtenRotation = rotation;
  _bodies.push_back(&rb);
  _dirty = true;
  RebuildBody(rb);
  if (!rb.isKinematic) {
    // Waits until RebuildBody has set the freeze factors: with X frozen, a pending (3, 0, 2)
    // starts as (0, 0, 2).
    rb._body->setLinearVelocity(ToBt(rb._pendingVelocity) * rb._body->getLinearFactor());
    rb._body->setAngularVelocity(ToBt(rb._pendingAngular) * rb._body->getAngularFactor());
  }
  rb._pendingVelocity = rb._pendingAngular = glm::vec3(0.0f);
}

void Physics::RemoveBody(Rigidbody& rb) {
  if (!rb._body) return;
  if (rb._body->isInWorld()) _world->removeRigidBody(rb._body.get());
  std::erase(_bodies, &rb);
  rb._body.reset();
  // The body is freed before the shapes it points at. Colliders that are still registered then
  // return as standalone objects.
  auto parts = std::move(rb._parts);
  rb._parts.clear();
  rb._compound.reset();  // nothing points at it now; the parts get world objects of their own
  rb._placeholder.reset();
  for (Collider* c : parts) {
    c->_body = nullptr;
    if (c->_registered) MakeStandalone(*c);
  }
  _dirty = true;
}

// Gathers the object's colliders into a fresh compound and puts the body back into the world with
// it. The body leaves the world first, so no contact pair made with the old shape survives.
void Physics::RebuildBody(Rigidbody& rb) {
  btRigidBody* body = rb._body.get();
  if (!body) return;
  if (body->isInWorld()) _world->removeRigidBody(body);
  const GameObject* owner = rb.gameObject();
  const glm::vec3 scale = LossyScale(rb.transform()->LocalToWorld());
  auto compound = std::make_unique<btCompoundShape>();
  rb._parts.clear();
  for (Collider* c : _colliders) {
    if (c->gameObject() != owner || c->StaysStandalone()) continue;
    DropStandalone(*c);
    if (!c->_shape || c->_shapeKey != c->Key() || c->_shapeScale != scale) RefreshShape(*c, scale);
    c->_body = &rb;
    compound->addChildShape(
        btTransform(btQuaternion::getIdentity(), ToBt(c->LocalCenter() * scale)), c->_shape.get());
    // Parts are stored in the order of the compound's children; ColliderOf relies on this to turn
    // a child index into a collider.
    rb._parts.push_back(c);
  }
  if (rb._parts.empty()) {
    // A body without colliders still needs a shape, both to be simulated and to get an inertia.
    if (!rb._placeholder) rb._placeholder = std::make_unique<btSphereShape>(0.05f);
    body->setCollisionShape(rb._placeholder.get());
    body->setUserIndex2(objecttag::kEmptyBody | objecttag::kNoPairs);
  } else {
    body->setCollisionShape(compound.get());
    body->setUserIndex2(0);
  }
  // This frees the previous compound, so it has to follow setCollisionShape, which makes the body
  // point elsewhere.
  rb._compound = std::move(compound);
  rb._appliedMass = -1.0f;  // the inertia depends on the shape
  // The body is out of the world here, so the settings do not rejoin it; AddToWorld below does so
  // once.
  ApplyBodySettings(rb);
  rb._syncedLayer = LayerOf(owner);
  AddToWorld(*body, rb._syncedLayer);
  _dirty = true;
}

void Physics::ApplyBodySettings(Rigidbody& rb) {
  btRigidBody& body = *rb._body;
  // Bullet treats a mass of 0 as immovable. Zero, negative and non-finite masses therefore become
  // 1, and tiny ones are raised to 0.0001.
  const float mass = rb.mass > 0.0f && std::isfinite(rb.mass) ? std::max(rb.mass, 1e-4f) : 1.0f;
  const bool massChanged = mass != rb._appliedMass || rb.isKinematic != rb._appliedKinematic ||
                           rb.constraints != rb._appliedConstraints;
  if (massChanged) {
    // Kinematic and dynamic bodies pair differently: rejoin the world.
    const bool inWorld = body.isInWorld();
    if (inWorld) _world->removeRigidBody(&body);
    const int c = rb.constraints;
    body.setLinearFactor(btVector3(c & kFreezePositionX ? 0 : 1, c & kFreezePositionY ? 0 : 1,
                                   c & kFreezePositionZ ? 0 : 1));
    body.setAngularFactor(btVector3(c & kFreezeRotationX ? 0 : 1, c & kFreezeRotationY ? 0 : 1,
                                    c & kFreezeRotationZ ? 0 : 1));
    if (rb.isKinematic) {
      body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      body.setMassProps(0.0f, btVector3(0, 0, 0));
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
      body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
      btVector3 inertia(0, 0, 0);
      body.getCollisionShape()->calculateLocalInertia(mass, inertia);
      body.setMassProps(mass, inertia);
      // An ordinary state change does not override DISABLE_DEACTIVATION. Unless forced, a body
      // that was once kinematic could never fall asleep again.
      body.forceActivationState(ACTIVE_TAG);
      body.activate(true);
    }
    body.updateInertiaTensor();
    rb._appliedMass = mass;
    rb._appliedKinematic = rb.isKinematic;
    rb._appliedConstraints = rb.constraints;
    rb._appliedGravity = !rb.useGravity;  // forces the gravity below
    if (inWorld) AddToWorld(body, LayerOf(rb.gameObject()));
  }
  if (rb.drag != rb._appliedDrag || rb.angularDrag != rb._appliedAngularDrag) {
    // Per-second decay that matches a drag coefficient: v' = v * exp(-drag * dt).
    const auto damping = [](float d) {
      // Bullet multiplies velocity by (1 - damping)^dt. A drag of 1 gives a damping of about
      // 0.632, and half a second then leaves exp(-0.5), about 0.607 of the speed.
      return d > 0.0f && std::isfinite(d) ? 1.0f - std::exp(-d) : 0.0f;
    };
    body.setDamping(damping(rb.drag), damping(rb.angularDrag));
    rb._appliedDrag = rb.drag;
    rb._appliedAngularDrag = rb.angularDrag;
  }
  // Bullet stores gravity as a force worked out from the mass, so this has to come after the mass
  // is set.
  if (rb.useGravity != rb._appliedGravity) {
    if (rb.useGravity) {
      body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(ToBt(_gravity));
    } else {
      // Without this flag, addRigidBody would hand the body the world's gravity each time it
      // rejoins.
      body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(btVector3(0, 0, 0));
    }
    body.activate(true);
    rb._appliedGravity = rb.useGravity;
  }
}

void Physics::SyncBodies() {
  for (std::size_t i = 0; i < _bodies.size(); ++i) {
    Rigidbody& rb = *_bodies[i];
    btRigidBody& body = *rb._body;
    const glm::mat4 world = rb.transform()->LocalToWorld();
    const glm::vec3 scale = LossyScale(world);
    // A new layer needs a new group and mask, which are given only on joining the world.
    bool rebuild = LayerOf(rb.gameObject()) != rb._syncedLayer;
    for (Collider* c : rb._parts)
      if (c->_shapeKey != c->Key() || c->_shapeScale != scale) rebuild = true;
    if (rebuild) RebuildBody(rb);
    ApplyBodySettings(rb);
    const glm::vec3 position(world[3]);
    const glm::quat rotation = rb.transform()->rotation();
    // An equal pose means nobody but WriteBackBodies has moved the object, so the simulation keeps
    // its own state.
    if (SamePose(position, rotation, rb._writtenPosition, rb._writtenRotation)) continue;
    // A kinematic body follows its transform; a dynamic one was moved by a script: teleport it.
    body.setWorldTransform(MakeTransform(position, rotation));
    // Bullet derives a kinematic body's velocity from the gap between its interpolation transform
    // and its new one, so that gap is left in place. For a teleported dynamic body the two are
    // made equal.
    if (!rb.isKinematic) {
      body.setInterpolationWorldTransform(body.getWorldTransform());
      body.activate(true);
    }
    _world->updateSingleAabb(&body);
    rb._writtenPosition = position;
    rb._writtenRotation = rotation;
  }
}

void Physics::WriteBackBodies() {
  for (Rigidbody* rb : _bodies) {
    // Here the transform leads and the body follows, so there is nothing to copy back.
    if (rb->isKinematic) continue;
    const btTransform& t = rb->_body->getWorldTransform();
    Transform* tr = rb->transform();
    tr->SetPosition(ToGlm(t.getOrigin()));
    tr->SetRotation(glm::normalize(ToGlm(t.getRotation())));
    // Read back from the transform rather than taken from Bullet, since rounding on the way
    // through could differ. SyncBodies compares exactly and would take the difference for a
    // script's move.
    rb->_writtenPosition = tr->position();
    rb->_writtenRotation = tr->rotation();
  }
}

btCollisionWorld& Physics::CollisionWorld() { return *_world; }
int Physics::ObjectCount() const { return _world->getNumCollisionObjects(); }

Collider* Physics::ColliderOf(const btCollisionObject* object, int child) {
  if (!object) return nullptr;
  switch (object->getUserIndex()) {
    case objecttag::kCollider:
      return static_cast<Collider*>(object->getUserPointer());
    case objecttag::kBody: {
      auto* rb = static_cast<Rigidbody*>(object->getUserPointer());
      if (rb->_parts.empty()) return nullptr;
      const auto n = static_cast<int>(rb->_parts.size());
      // A child index out of range, such as -1, falls back to the first part.
      return rb->_parts[static_cast<std::size_t>(child >= 0 && child < n ? child : 0)];
    }
    default:
      return nullptr;
  }
}

bool Physics::HitsTriggers(QueryTriggerInteraction triggers) const {
  switch (triggers) {
    case QueryTriggerInteraction::Collide:
      return true;
    case QueryTriggerInteraction::Ignore:
      return false;
    default:
      // Any other value defers to the world-wide setting, which Reset turns off.
      return _queriesHitTriggers;
  }
}

}  // namespace engine
