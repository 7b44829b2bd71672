/*
 * Draws gunfire, blasts and breakage. Shots and explosions are handed to the main camera's weapon
 * effects when there are any, and otherwise drawn as plain sprites and lines through the engine;
 * debris goes to the engine directly.
 */
#include "kit/npc/CombatFx.h"

#include "engine/scene3d/Effects.h"
#include "kit/shooter/CameraControl.h"
#include "kit/shooter/WeaponEffects.h"

namespace kit::combatfx {
namespace {

WeaponEffects* PlayerEffects() {
  CameraControl* cam = CameraControl::Main();
  return cam ? cam->weaponEffects() : nullptr;
}

}  // namespace

void Shot(const glm::vec3& from, const glm::vec3& to, engine::Collider* hit,
          const glm::vec3& normal) {
  glm::vec3 dir = to - from;
  const float len = glm::length(dir);
  // A shot that ends where it began has no direction, so +Z stands in and the division by zero is
  // avoided.
  dir = len > 1e-5f ? dir / len : glm::vec3(0, 0, 1);
  if (WeaponEffects* fx = PlayerEffects()) {
    fx->MuzzleFlash(from, dir);
    fx->Tracer(from, to);
    if (hit) fx->ImpactEffects(hit, to, true, false, normal);
    return;
  }
  auto& fx = engine::Effects::Instance();
  fx.Sprite(from, {0.25f, 0.25f}, {1.0f, 0.8f, 0.3f, 1.0f}, 0.05f);
  fx.Line(from, to, 0.02f, {1.0f, 0.9f, 0.5f, 0.8f}, 0.06f);
  if (hit) fx.Sprite(to, {0.15f, 0.15f}, {0.7f, 0.6f, 0.5f, 1.0f}, 0.3f, false);
}

void Explosion(const glm::vec3& point, float radius) {
  if (WeaponEffects* fx = PlayerEffects()) {
    fx->ExplosionEffect(point, radius);
    return;
  }
  auto& fx = engine::Effects::Instance();
  // Both sprites scale with the blast: a radius of 5 gives sizes of 3 for the flash and 2.5 for
  // the grey puff, which starts half a unit higher.
  fx.Sprite(point, glm::vec2(radius * 0.6f), {1.0f, 0.6f, 0.2f, 1.0f}, 0.4f, true, glm::vec3(0.0f),
            radius);
  fx.Sprite(point + glm::vec3(0, 0.5f, 0), glm::vec2(radius * 0.5f), {0.3f, 0.3f, 0.3f, 0.8f}, 1.5f,
            false, glm::vec3(0, 1.0f, 0), radius * 0.5f);
}

void Debris(const glm::vec3& point, float size) {
  engine::Effects::Instance().Sprite(point, glm::vec2(size), {0.6f, 0.55f, 0.45f, 0.9f}, 0.8f,
                                     false, glm::vec3(0, 0.5f, 0), size);
}

}  // namespace kit::combatfx
