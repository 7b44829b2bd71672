#pragma once
// Impact marks, blood, muzzle flashes, tracers and explosions, drawn as short-lived effects.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {
class Collider;
}

namespace kit {

class WeaponEffects : public engine::Component {
  NF_COMPONENT(WeaponEffects)
 public:
  float tracerWidth = 0.02f;
  float tracerLife = 0.06f;
  glm::vec4 tracerColor{1.0f, 0.9f, 0.6f, 0.8f};
  glm::vec4 sparkColor{1.0f, 0.8f, 0.4f, 1.0f};
  glm::vec4 dustColor{0.55f, 0.5f, 0.45f, 0.6f};

  // Sparks and dust on geometry, blood (in the settings' colour) on soldiers.
  void ImpactEffects(engine::Collider* hitCollider, const glm::vec3& point, bool npcAttack,
                     bool melee, const glm::vec3& normal);
  void ExplosionEffect(const glm::vec3& point, float radius);
  void ZombieExplosionEffect(const glm::vec3& point);
  void MuzzleFlash(const glm::vec3& point, const glm::vec3& dir);
  void Tracer(const glm::vec3& from, const glm::vec3& to);
  void BloodEffect(const glm::vec3& point, const glm::vec3& normal);
  void Read(engine::FieldReader& r) override;
};

}  // namespace kit
