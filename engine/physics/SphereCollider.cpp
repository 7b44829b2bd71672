/*
 * Turns a centre, a radius and the object's scale into a Bullet sphere and its bounds, both sized
 * by ScaledRadius so that they agree.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/physics/ShapeMath.h"
#include "engine/res/FieldReader.h"

namespace engine {

void SphereCollider::Read(FieldReader& r) {
  ReadCollider(r);
  NF_FIELDS(r, center);
  // Sane gives back -1 for a negative, infinite or NaN radius, so one test covers them. Zero
  // passes and is raised to kMinDimension later.
  if (r.Get("radius", radius) && shapemath::Sane(radius, -1.0f) < 0) {
    Log::Warning("SphereCollider: radius must be finite and not negative; using 0.5");
    radius = 0.5f;
  }
}

float SphereCollider::ScaledRadius(const glm::vec3& scale) const {
  // Mirrored axes count by size: a scale of (1, -3, 2) with radius 0.5 gives 1.5.
  const float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  return std::max(std::fabs(radius) * s, shapemath::kMinDimension);
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const glm::vec3& scale) const {
  return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

Collider::ShapeKey SphereCollider::Key() const {
  return {center.x, center.y, center.z, radius, 0.0f, 0.0f, 0.0f, 0.0f};
}

Bounds SphereCollider::WorldBounds(const glm::mat4& world, const glm::vec3& scale) const {
  return {glm::vec3(world * glm::vec4(center, 1.0f)), glm::vec3(ScaledRadius(scale))};
}

}  // namespace engine
