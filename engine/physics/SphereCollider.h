#pragma once
#include "engine/physics/Collider.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {

// A sphere; under a non-uniform scale it takes the largest axis.
class SphereCollider : public Collider {
  NF_COMPONENT(SphereCollider)
 public:
  glm::vec3 center{0.0f};
  float radius = 0.5f;

  void Read(FieldReader& r) override;

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;
  glm::vec3 LocalCenter() const override { return center; }
  ShapeKey Key() const override;
  Bounds WorldBounds(const glm::mat4& world, const glm::vec3& scale) const override;

 private:
  float ScaledRadius(const glm::vec3& scale) const;
};

}  // namespace engine
