/*
 * Turns the serialized fields of a box into a physics shape and a world-space box. The shape uses
 * size and scale alone; center reaches the physics world through LocalCenter, and Key lists the
 * fields whose change causes a rebuild.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletDynamicsCommon.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/ShapeMath.h"
#include "engine/res/FieldReader.h"

namespace engine {

void BoxCollider::Read(FieldReader& r) {
  ReadCollider(r);
  NF_FIELDS(r, center);
  if (r.Get("size", size)) {
    const glm::vec3 given = size;
    for (int i = 0; i < 3; ++i) size[i] = shapemath::Sane(size[i], 1.0f);
    // A NaN in given compares unequal to everything, so it is reported too.
    if (given != size) Log::Warning("BoxCollider: size must be finite and not negative; fixed");
  }
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const glm::vec3& scale) const {
  const glm::vec3 half =
      glm::max(glm::abs(size * scale) * 0.5f, glm::vec3(shapemath::kMinDimension));
  auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
  // The default margin would swallow thin boxes (floors, panels); keep it well inside.
  const float smallest = std::min({half.x, half.y, half.z});
  // A smallest half of 0.04 gives a margin of 0.01.
  box->setMargin(std::min(0.04f, smallest * 0.25f));
  return box;
}

Collider::ShapeKey BoxCollider::Key() const {
  return {center.x, center.y, center.z, size.x, size.y, size.z, 0.0f, 0.0f};
}

Bounds BoxCollider::WorldBounds(const glm::mat4& world, const glm::vec3&) const {
  const glm::vec3 half = glm::abs(size) * 0.5f;
  const glm::mat3 m(world);
  // The matrix columns already carry the scale, which is why the scale argument goes unused.
  const glm::vec3 extents =
      glm::abs(m[0]) * half.x + glm::abs(m[1]) * half.y + glm::abs(m[2]) * half.z;
  return {glm::vec3(world * glm::vec4(center, 1.0f)), extents};
}

}  // namespace engine
