/*
 * Turns the serialized fields of a capsule into a physics shape and a world-space box. Both go
 * through Scaled and the same half-segment helper, so the box matches the shape that is simulated.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/physics/ShapeMath.h"
#include "engine/res/FieldReader.h"

namespace engine {

void CapsuleCollider::Read(FieldReader& r) {
  ReadCollider(r);
  NF_FIELDS(r, center);
  // The fallback of -1 marks a refused value, which can then be told apart from a valid 0.
  if (r.Get("radius", radius) && shapemath::Sane(radius, -1.0f) < 0) {
    Log::Warning("CapsuleCollider: radius must be finite and not negative; using 0.5");
    radius = 0.5f;
  }
  if (r.Get("height", height) && shapemath::Sane(height, -1.0f) < 0) {
    Log::Warning("CapsuleCollider: height must be finite and not negative; using 2");
    height = 2.0f;
  }
  if (r.Get("direction", direction) && (direction < 0 || direction > 2)) {
    Log::Warning("CapsuleCollider: direction must be 0 (X), 1 (Y) or 2 (Z); using Y");
    direction = 1;
  }
}

glm::vec2 CapsuleCollider::Scaled(const glm::vec3& scale) const {
  const int a = Axis();
  // With direction 1 the cross axes are 2 and 0, so a scale of (2, 3, 1) gives cross 2, and a
  // height of 2 becomes 6.
  const float cross = shapemath::MaxAbs(scale[(a + 1) % 3], scale[(a + 2) % 3]);
  const float r = std::max(std::fabs(radius) * cross, shapemath::kMinDimension);
  return {r, std::fabs(height * scale[a])};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const glm::vec3& scale) const {
  const glm::vec2 s = Scaled(scale);
  // Bullet measures a capsule between the centres of its caps, not end to end.
  const float segment = 2.0f * shapemath::CapsuleHalfSegment(s.y, s.x);
  switch (Axis()) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(s.x, segment);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(s.x, segment);
    default:
      return std::make_unique<btCapsuleShape>(s.x, segment);
  }
}

Collider::ShapeKey CapsuleCollider::Key() const {
  return {center.x, center.y, center.z, radius, height, static_cast<float>(direction), 0.0f, 0.0f};
}

Bounds CapsuleCollider::WorldBounds(const glm::mat4& world, const glm::vec3& scale) const {
  const glm::vec2 s = Scaled(scale);
  glm::vec3 axis = glm::vec3(world[Axis()]);
  const float len = glm::length(axis);
  // An axis scaled to zero has no direction; dividing by its length would give NaN.
  axis = len > 0 ? axis / len : glm::vec3(0, 1, 0);
  return {glm::vec3(world * glm::vec4(center, 1.0f)),
          shapemath::CapsuleExtents(axis, shapemath::CapsuleHalfSegment(s.y, s.x), s.x)};
}

}  // namespace engine
