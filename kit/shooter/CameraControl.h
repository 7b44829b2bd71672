#pragma once
// On the main camera: where the other parts find the player, its weapons and its effects.
#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace kit {

class PlayerController;
class WeaponHolder;
class WeaponEffects;
class InputSource;

class CameraControl : public engine::Component {
  NF_COMPONENT(CameraControl)
 public:
  engine::Ref<engine::GameObject> playerObj;
  engine::Ref<engine::GameObject> weaponObj;

  // The camera control of the main camera (the enabled camera tagged "MainCamera"), or null.
  static CameraControl* Main();
  PlayerController* player() const;
  WeaponHolder* weaponHolder() const;
  WeaponEffects* weaponEffects() const;
  InputSource* input() const;
  void Read(engine::FieldReader& r) override;

 private:
  mutable engine::Ref<WeaponEffects> _effects;  // found once, looked up again when gone
  mutable long long _missFrame = -1000;         // a level without effects is not searched often
};

}  // namespace kit
