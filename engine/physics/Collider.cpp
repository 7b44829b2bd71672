/*
 * Ties a collider's life cycle to the physics world: enabling registers it, disabling or
 * destroying removes it. Its bounds come from the current transform, not from the copy the physics
 * world holds.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/res/FieldReader.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
  // Normally OnDisable took it out already; this covers an owner freed without destruction.
  if (_registered && Physics::Exists()) Physics::Instance().ForgetCollider(*this);
}

Bounds Collider::bounds() const {
  const Transform* t = transform();
  if (!t) return {};
  const glm::mat4 world = t->LocalToWorld();
  // Column lengths lose the sign, so a mirrored object gets a positive scale.
  const glm::vec3 scale{glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                        glm::length(glm::vec3(world[2]))};
  return WorldBounds(world, scale);
}

Rigidbody* Collider::attachedRigidbody() const {
  // Set while the collider is part of a body's compound; a standalone trigger has to look for the
  // body on its object.
  if (_body) return _body;
  auto* g = gameObject();
  if (!g) return nullptr;
  auto* rb = g->GetComponent<Rigidbody>();
  return rb && rb->IsInWorld() ? rb : nullptr;
}

void Collider::OnEnable() { Physics::Instance().AddCollider(*this); }
void Collider::OnDisable() { Physics::Instance().RemoveCollider(*this); }
// Does nothing after OnDisable, because RemoveCollider returns early for an unregistered collider.
void Collider::OnDestroy() { Physics::Instance().RemoveCollider(*this); }

void Collider::ReadCollider(FieldReader& r) {
  NF_FIELDS(r, isTrigger);
  bool on = enabled();
  if (r.Get("enabled", on)) SetEnabled(on);
}

}  // namespace engine
