#pragma once
// The first-person gun, on a child of the main camera: the model of the weapon in hand at the
// lower right, bobbing while the player walks, kicking back after each shot, lowered while
// reloading, brought to the centre while aiming. Hidden while the player is dead or hidden,
// or looking through a scope.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"
#include "kit/visual/GunModels.h"

namespace engine {
class MeshRenderer;
}

namespace kit {

class WeaponBehavior;

class ViewModel : public engine::Component {
  NF_COMPONENT(ViewModel)
 public:
  glm::vec3 hipOffset{0.17f, -0.19f, 0.36f};  // from the camera: right, down, ahead
  glm::vec3 aimOffset{0.0f, -0.115f, 0.3f};   // zoomed without a scope
  float bobAmount = 1.0f;
  float recoilAmount = 1.0f;
  bool muzzleFlash = true;  // only drawn when the weapon has no effects of its own

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void LateUpdate() override;

  bool shown() const;
  GunFamily family() const { return _family; }
  engine::GameObject* gunObject() const;
  // Where the barrel ends, in the world.
  glm::vec3 MuzzlePosition() const;

 private:
  void EnsureGun();
  void Place(float dt, WeaponBehavior* weapon, bool walking, float speed, bool zoomed);
  void ShowFlash(WeaponBehavior* weapon);
  void PlaceMuzzleMarker(WeaponBehavior* weapon);

  engine::Ref<engine::GameObject> _gun;
  engine::Ref<engine::GameObject> _marker;  // "Muzzle" under the weapon, where shots leave
  engine::Ref<engine::Component> _markerOwner;
  std::vector<engine::Ref<engine::GameObject>> _markers;  // the ones this view model made
  engine::MeshRenderer* _renderer = nullptr;
  GunFamily _family = GunFamily::Rifle;
  int _weaponNumber = -1;
  double _seenShot = -1e9;
  float _bobPhase = 0.0f;
  float _bobWeight = 0.0f;
  float _lower = 0.0f;  // reload and weapon-change dip, 0..1
  float _aim = 0.0f;
};

}  // namespace kit
