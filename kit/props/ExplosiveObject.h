#pragma once
// A barrel, a gas tank, a grenade or a launcher shell: damage takes its hit points and at zero
// it blows up after `delay`, hurting and pushing what is around.
#include <string>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace kit {

class ExplosiveObject : public engine::Component {
  NF_COMPONENT(ExplosiveObject)
 public:
  float hitPoints = 20.0f;
  float explosionDamage = 200.0f;
  float radius = 7.0f;
  float blastForce = 15.0f;
  float delay = 0.0f;
  std::string explosionSound;
  bool destroyOnExplode = true;  // false: hide (pooled shells)
  bool playerCaused = false;     // counts as the player's kill

  void ApplyDamage(float damage);
  // Starts the fuse: explodes after `delay` (a thrown grenade).
  void Ignite();
  bool exploded() const { return _exploded; }
  bool ignited() const { return _ignited; }
  void Read(engine::FieldReader& r) override;
  void OnEnable() override;

 private:
  void Explode();
  void RememberStart();
  bool _exploded = false;
  bool _ignited = false;
  bool _started = false;  // the hit points it was set up with are known
  float _startHitPoints = 20.0f;
};

}  // namespace kit
