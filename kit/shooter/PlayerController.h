#pragma once
// The human player: health, damage, healing, death and revival, hiding; it reads its
// InputSource and drives the walker, the look and the weapon holder.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {
class CharacterController;
class Camera;
}  // namespace engine

namespace kit {

class InputSource;
class Walker;
class CameraLook;
class WeaponHolder;
class WeaponBehavior;
class WeaponEffects;

class PlayerController : public engine::Component {
  NF_COMPONENT(PlayerController)
 public:
  float hitPoints = 100.0f;
  float maximumHitPoints = 100.0f;
  float deathThreshold = 1.0f;                // below this the player is down
  bool dead = false;                          // set once the player has died (read every frame)
  bool restarting = false;                    // set while dying or reviving; input is ignored
  bool zoomed = false;                        // zoom held with a gun that can zoom
  engine::Ref<engine::GameObject> cameraObj;  // the main camera (child of the player)
  engine::Ref<engine::GameObject> weaponObj;  // the object carrying the WeaponHolder

  // Amount is subtracted from hitPoints; attacker may be null; melee hits shake harder.
  void ApplyDamage(float amount, engine::GameObject* attacker = nullptr, bool melee = false);
  void HealPlayer(float amount);  // capped at maximumHitPoints
  // Full health, weapon re-selected, input back.
  void Revive();
  void Die();
  // Hides the player's scene object (end of the mission).
  void HidePlayer();
  bool hidden() const { return _hidden; }

  glm::vec3 position() const;
  glm::vec3 forward() const;  // the camera's forward direction
  InputSource* input() const;
  Walker* walker() const;
  CameraLook* look() const;
  WeaponHolder* weaponHolder() const;
  engine::CharacterController* capsule() const;
  engine::Camera* camera() const;
  // The last hit marker time; the HUD may flash it.
  void UpdateHitMarker();
  double lastHitMarkerTime() const { return _hitMarker; }
  // When the last damage came in and how hard (the HUD's hurt flash and the camera shake).
  double lastHurtTime() const { return _hurtTime; }
  bool lastHurtMelee() const { return _hurtMelee; }

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  // This frame's controls into the walker; the walker asks before it moves, so a press
  // moves the player in the frame it happens whichever component updates first.
  void FeedWalker(Walker& w) const;
  // The gun in hand when the controls zoom it, else null.
  WeaponBehavior* ZoomGun(const InputSource& in) const;
  void Update() override;
  void OnTriggerEnter(const engine::TriggerInfo& t) override;
  void OnTriggerExit(const engine::TriggerInfo& t) override;

 private:
  void Down();
  void Answer(bool revive);
  void DriveWeapons(InputSource& in);
  void ApplyZoom(bool on, float fov);
  bool _offerPending = false;
  bool _hidden = false;
  bool _hurtMelee = false;
  double _hitMarker = -1.0;
  double _hurtTime = -1.0;
  float _baseFov = -1.0f;  // the camera's own field of view, taken when first zoomed
};

}  // namespace kit
