#pragma once
// A hit collider on part of a soldier (head, body, limb) that scales damage into the
// soldier's CharacterDamage. Head locations carry a headshot sound.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace kit {

class CharacterDamage;

class LocationDamage : public engine::Component {
  NF_COMPONENT(LocationDamage)
 public:
  float damageMultiplier = 1.0f;
  std::string headShotSound;                // set on head locations
  engine::Ref<CharacterDamage> damagePart;  // found upwards when not set

  void ApplyDamage(float damage, const glm::vec3& attackDir, const glm::vec3& attackerPos,
                   engine::GameObject* attacker, bool isPlayer, bool isExplosion);
  CharacterDamage* character() const;
  void Read(engine::FieldReader& r) override;
  void OnEnable() override;

 private:
  bool _headShotReported = false;  // once per activation
};

}  // namespace kit
