#pragma once
// A soldier's health. Death tells the registry, counts an enemy kill, plays the die pose and
// removes the body; exploding soldiers detonate after 1.3 seconds.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace kit {

// Implemented by a component on an exploding soldier (the game's zombie explosion); the
// damage part calls it 1.3 seconds after such a soldier died.
class DeathExplosion {
 public:
  virtual ~DeathExplosion() = default;
  virtual void PlayExplosion() = 0;
};

class CharacterDamage : public engine::Component {
  NF_COMPONENT(CharacterDamage)
 public:
  float hitPoints = 100.0f;
  float initialHitPoints = 100.0f;
  float bodyStayTime = 5.0f;  // the body stays this long before it is removed

  // Raises both hitPoints and initialHitPoints by amount (mission difficulty).
  void AddHitPoints(float amount);
  void ApplyDamage(float damage, const glm::vec3& attackDir, const glm::vec3& attackerPos,
                   engine::GameObject* attacker, bool isPlayer, bool isExplosion);
  bool dead() const { return _dead; }
  void Read(engine::FieldReader& r) override;

 private:
  void Die(bool isPlayer, bool isExplosion);
  bool _dead = false;
};

}  // namespace kit
