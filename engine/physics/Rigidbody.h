#pragma once
// A simulated body. The colliders on its object make up its shape; after each physics step the
// object's transform follows the body. Kinematic bodies do the opposite: they follow the
// transform and push dynamic bodies out of the way.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

class btRigidBody;
class btCompoundShape;
class btCollisionShape;

namespace engine {

class Collider;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Bits of Rigidbody::constraints (the values content uses).
enum RigidbodyConstraints : int {
  kFreezeNone = 0,
  kFreezePositionX = 2,
  kFreezePositionY = 4,
  kFreezePositionZ = 8,
  kFreezeRotationX = 16,
  kFreezeRotationY = 32,
  kFreezeRotationZ = 64,
  kFreezePosition = 14,
  kFreezeRotation = 112,
  kFreezeAll = 126,
};

class Rigidbody : public Component {
  NF_COMPONENT(Rigidbody)
 public:
  // Out of line: the physics library's types are complete only there.
  Rigidbody();
  ~Rigidbody() override;

  // Picked up at the next physics step or query.
  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  int constraints = kFreezeNone;

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& v);
  glm::vec3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(const glm::vec3& w);

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                          ForceMode mode = ForceMode::Force);
  // A blast at `position`: the push falls off linearly to nothing at `radius` (0: no fall-off)
  // and points away from a centre lowered by `upwardsModifier`, which lifts what it throws.
  void AddExplosionForce(float force, const glm::vec3& position, float radius,
                         float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void WakeUp();
  bool IsInWorld() const { return _body != nullptr; }

  void Read(FieldReader& r) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Physics;

  // The change an impulse of this kind makes, already scaled by mass where needed.
  glm::vec3 ToImpulse(const glm::vec3& v, ForceMode mode) const;

  std::unique_ptr<btRigidBody> _body;
  std::unique_ptr<btCompoundShape> _compound;
  std::unique_ptr<btCollisionShape> _placeholder;  // a body with no colliders still needs one
  std::vector<Collider*> _parts;                   // in the compound's child order
  // What the world copy was set up with.
  float _appliedMass = -1.0f;
  float _appliedDrag = -1.0f;
  float _appliedAngularDrag = -1.0f;
  bool _appliedGravity = true;
  bool _appliedKinematic = false;
  int _appliedConstraints = -1;
  int _syncedLayer = -1;
  // The pose last written to the transform: anything else means a script moved it.
  glm::vec3 _writtenPosition{0.0f};
  glm::quat _writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
  // Set before the body exists; applied when it joins the world.
  glm::vec3 _pendingVelocity{0.0f};
  glm::vec3 _pendingAngular{0.0f};
};

}  // namespace engine
