#pragma once
#include "engine/physics/Collider.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {

// A box of `size` around `center`, both in the object's local space.
class BoxCollider : public Collider {
  NF_COMPONENT(BoxCollider)
 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  void Read(FieldReader& r) override;

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;
  glm::vec3 LocalCenter() const override { return center; }
  ShapeKey Key() const override;
  Bounds WorldBounds(const glm::mat4& world, const glm::vec3& scale) const override;
};

}  // namespace engine
