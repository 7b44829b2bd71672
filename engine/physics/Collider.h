#pragma once
// Base of every shape the physics world knows. A collider on an object with a Rigidbody becomes
// part of that body; otherwise it is static and follows its transform (moves are picked up at
// the next step or query). Triggers never block anything; they report overlaps instead.
#include <array>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Rigidbody;

class Collider : public Component {
 public:
  // Out of line: the physics library's types are complete only there.
  Collider();
  ~Collider() override;

  bool isTrigger = false;

  // World-space box around the shape, from the current transform.
  Bounds bounds() const;
  // The enabled body on this object, if any.
  Rigidbody* attachedRigidbody() const;
  // In the physics world: enabled on an active object.
  bool IsRegistered() const { return _registered; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // The fields that decide the shape: a change rebuilds it at the next sync.
  using ShapeKey = std::array<float, 8>;

  // Reads the fields every collider has: isTrigger, enabled.
  void ReadCollider(FieldReader& r);
  // The shape at the object's world scale, centred on its own origin.
  virtual std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const = 0;
  virtual glm::vec3 LocalCenter() const = 0;
  virtual ShapeKey Key() const = 0;
  virtual Bounds WorldBounds(const glm::mat4& world, const glm::vec3& scale) const = 0;
  // Character capsules stay upright whatever the object's rotation.
  virtual bool FollowsRotation() const { return true; }
  // Never merged into a body (triggers, character capsules).
  virtual bool StaysStandalone() const { return isTrigger; }

  btCollisionObject* WorldObject() const { return _object.get(); }

 private:
  friend class Physics;
  friend class TriggerTracker;

  bool _registered = false;
  std::unique_ptr<btCollisionShape> _shape;
  std::unique_ptr<btCollisionObject> _object;  // own world object when standalone
  Rigidbody* _body = nullptr;                  // when part of a body instead
  // What the world copy was built from, to notice changes cheaply.
  glm::mat4 _syncedWorld{0.0f};
  glm::vec3 _shapeScale{0.0f};
  ShapeKey _shapeKey{};
  bool _syncedTrigger = false;
  int _syncedLayer = -1;
};

}  // namespace engine
