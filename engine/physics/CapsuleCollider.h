#pragma once
#include "engine/physics/Collider.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {

// A capsule `height` tall end to end, along local X, Y or Z (direction 0, 1, 2).
class CapsuleCollider : public Collider {
  NF_COMPONENT(CapsuleCollider)
 public:
  glm::vec3 center{0.0f};
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  void Read(FieldReader& r) override;

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;
  glm::vec3 LocalCenter() const override { return center; }
  ShapeKey Key() const override;
  Bounds WorldBounds(const glm::mat4& world, const glm::vec3& scale) const override;

 private:
  int Axis() const { return direction >= 0 && direction <= 2 ? direction : 1; }
  // Radius and total height once scaled: the radius takes the larger cross axis.
  glm::vec2 Scaled(const glm::vec3& scale) const;
};

}  // namespace engine
