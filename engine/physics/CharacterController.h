#pragma once
// An upright capsule moved by code, not by the solver: Move sweeps it through the level, sliding
// along walls, climbing steps up to stepOffset and walkable slopes up to slopeLimit, and sliding
// down steeper ones. It is a collider too: rays hit it and triggers see it.
#include "engine/physics/Collider.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {

// Bits of what the last Move touched.
enum CollisionFlags : int {
  kCollisionNone = 0,
  kCollisionSides = 1,
  kCollisionAbove = 2,
  kCollisionBelow = 4,
};

class CharacterController : public Collider {
  NF_COMPONENT(CharacterController)
 public:
  float radius = 0.5f;
  float height = 2.0f;  // end to end
  glm::vec3 center{0.0f};
  float slopeLimit = 45.0f;  // degrees
  float stepOffset = 0.3f;
  float skinWidth = 0.02f;  // the gap kept to what it touches

  // Moves by `motion` (world units, this frame) and returns the CollisionFlags it met.
  int Move(const glm::vec3& motion);
  // Standing on walkable ground after the last Move.
  bool isGrounded() const { return _grounded; }
  int collisionFlags() const { return _flags; }
  // How fast the last Move actually went.
  glm::vec3 velocity() const { return _velocity; }

  void Read(FieldReader& r) override;

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;
  glm::vec3 LocalCenter() const override { return center; }
  ShapeKey Key() const override;
  Bounds WorldBounds(const glm::mat4& world, const glm::vec3& scale) const override;
  bool FollowsRotation() const override { return false; }
  bool StaysStandalone() const override { return true; }

 private:
  struct SweepHit {
    bool hit = false;
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
    glm::vec3 point{0.0f};
  };
  glm::vec2 Scaled(const glm::vec3& scale) const;  // radius, height
  glm::vec3 Scale() const;
  SweepHit Sweep(const glm::vec3& from, const glm::vec3& dir, float distance) const;
  void Depenetrate(glm::vec3& pos);
  float MoveUp(glm::vec3& pos, float distance, int& flags);
  void Slide(glm::vec3& pos, const glm::vec3& motion, float cosLimit, float climbTop, int& flags);
  bool OnFace(const SweepHit& h) const;
  bool MoveDown(glm::vec3& pos, float distance, float cosLimit, float climbTop, int& flags);
  bool SupportedBelow(const glm::vec3& pos, float cosLimit) const;
  void PlaceAt(const glm::vec3& pos);

  bool _grounded = false;
  int _flags = kCollisionNone;
  glm::vec3 _velocity{0.0f};
};

}  // namespace engine
