/*
 * Enters the box, sphere and capsule colliders, the rigidbody and the character controller in
 * ComponentRegistry, one call per type, so a further physics component needs its own line here.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {

void RegisterPhysicsComponents() {
  ComponentRegistry::Register<BoxCollider>();
  ComponentRegistry::Register<SphereCollider>();
  ComponentRegistry::Register<CapsuleCollider>();
  ComponentRegistry::Register<Rigidbody>();
  ComponentRegistry::Register<CharacterController>();
}

}  // namespace engine
