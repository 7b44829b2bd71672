/*
 * Puts the kit's component types into the engine's registry in one call, then names its layers.
 * Call it before loading content that uses these types.
 */
#include "kit/shooter/RegisterShooterComponents.h"

#include "engine/res/ComponentRegistry.h"
#include "kit/shooter/CameraControl.h"
#include "kit/shooter/CameraLook.h"
#include "kit/shooter/ObjectPool.h"
#include "kit/shooter/PlayerController.h"
#include "kit/shooter/ShooterLayers.h"
#include "kit/shooter/Walker.h"
#include "kit/shooter/WeaponBehavior.h"
#include "kit/shooter/WeaponEffects.h"
#include "kit/shooter/WeaponHolder.h"
#include "kit/shooter/WeaponPickup.h"

namespace kit {

void RegisterShooterComponents() {
  using engine::ComponentRegistry;
  // A new kit component needs its own line here. InputSource has none: it lacks the NF_COMPONENT
  // macro and serves as a base for the game's input.
  ComponentRegistry::Register<PlayerController>();
  ComponentRegistry::Register<Walker>();
  ComponentRegistry::Register<CameraLook>();
  ComponentRegistry::Register<CameraControl>();
  ComponentRegistry::Register<WeaponHolder>();
  ComponentRegistry::Register<WeaponBehavior>();
  ComponentRegistry::Register<WeaponEffects>();
  ComponentRegistry::Register<ObjectPool>();
  ComponentRegistry::Register<WeaponPickup>();
  NameShooterLayers();
}

}  // namespace kit
