/*
 * Draws impacts, blood, blasts, muzzle flashes and tracers as sprites and lines through the shared
 * engine effects. ImpactEffects chooses by the struck collider's layer between blood and dust with
 * sparks; the other methods draw one fixed recipe each. The drawing methods drop positions that
 * are not finite, and directions go through SafeNormal, so bad hit data does not reach the
 * renderer. Only the colours and tracer sizes are kept between calls, so the methods can be called
 * in any order.
 */
#include "kit/shooter/WeaponEffects.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/res/FieldReader.h"
#include "engine/scene3d/Effects.h"
#include "kit/shooter/ShooterHost.h"
#include "kit/shooter/ShooterLayers.h"

namespace kit {
namespace {

// Picks a point in a cube and scales it to length one, so directions towards the corners come up
// slightly more often. A point almost at the centre has no usable direction and becomes straight
// up.
glm::vec3 RandomUnit() {
  const glm::vec3 v(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                    engine::Random::Range(-1.0f, 1.0f));
  const float l = glm::length(v);
  return l > 1e-4f ? v / l : glm::vec3(0, 1, 0);
}

// A zero, tiny or non-finite vector becomes straight up instead of a division that yields NaN.
glm::vec3 SafeNormal(const glm::vec3& n) {
  const float l = glm::length(n);
  return std::isfinite(l) && l > 1e-4f ? n / l : glm::vec3(0, 1, 0);
}

bool Finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void WeaponEffects::Read(engine::FieldReader& r) {
  NF_FIELDS(r, tracerWidth, tracerLife, tracerColor, sparkColor, dustColor);
}

// The unnamed flag is accepted but has no effect on what is drawn.
void WeaponEffects::ImpactEffects(engine::Collider* hitCollider, const glm::vec3& point, bool,
                                  bool melee, const glm::vec3& normal) {
  if (!Finite(point)) return;
  const glm::vec3 n = SafeNormal(normal);
  // A hit without a collider counts as the default layer and so gets dust.
  const int layer = hitCollider && hitCollider->gameObject() ? hitCollider->gameObject()->layer()
                                                             : engine::kLayerDefault;
  if (layer == kLayerSoldier || layer == kLayerEnemyHit || layer == kLayerAllyHit) {
    BloodEffect(point, n);
    return;
  }
  auto& fx = engine::Effects::Instance();
  // Lifted slightly off the surface so that the sprites do not sink into it.
  const glm::vec3 at = point + n * 0.02f;
  // A puff of dust off the surface and a few sparks; a blade makes no sparks.
  fx.Sprite(at, glm::vec2(0.18f), dustColor, 0.6f, false, n * 0.4f, 0.6f);
  if (melee) return;
  for (int i = 0; i < 4; ++i) {
    // The random part is shorter than the normal, so at least 0.3 of the normal's direction
    // remains and sparks leave the surface rather than enter it.
    const glm::vec3 v = SafeNormal(n + RandomUnit() * 0.7f) * engine::Random::Range(1.5f, 3.5f);
    fx.Sprite(at, glm::vec2(0.04f), sparkColor, engine::Random::Range(0.08f, 0.18f), true, v);
  }
}

// Checks its input again because it can also be called directly. The colour is asked of the host
// at each call, so a changed setting shows at the next hit.
void WeaponEffects::BloodEffect(const glm::vec3& point, const glm::vec3& normal) {
  if (!Finite(point)) return;
  const glm::vec4 c = ShooterHost::Get().BloodColor();
  const glm::vec3 n = SafeNormal(normal);
  auto& fx = engine::Effects::Instance();
  fx.Sprite(point + n * 0.03f, glm::vec2(0.25f), c, 0.35f, false, n * 0.3f, 0.8f);
  for (int i = 0; i < 3; ++i) {
    const glm::vec3 v = SafeNormal(n + RandomUnit() * 0.8f) * engine::Random::Range(0.8f, 2.0f);
    fx.Sprite(point, glm::vec2(0.08f), c, engine::Random::Range(0.2f, 0.4f), false, v);
  }
}

void WeaponEffects::ExplosionEffect(const glm::vec3& point, float radius) {
  if (!Finite(point)) return;
  // A missing or invalid radius becomes 5. Apart from the small sparks, sprite sizes scale with
  // it: radius 5 opens with a flash of size 3.
  const float r = std::isfinite(radius) && radius > 0.0f ? radius : 5.0f;
  auto& fx = engine::Effects::Instance();
  fx.Sprite(point, glm::vec2(r * 0.6f), glm::vec4(1.0f, 0.95f, 0.7f, 1.0f), 0.15f, true,
            glm::vec3(0.0f), r * 2.0f);
  fx.Sprite(point, glm::vec2(r * 0.5f), glm::vec4(1.0f, 0.5f, 0.1f, 0.9f), 0.45f, true,
            glm::vec3(0, 1.0f, 0), r * 1.2f);
  for (int i = 0; i < 5; ++i) {
    // The upward 1.5 outweighs the random 0.6, so smoke climbs at 0.9 or more whichever way it
    // drifts.
    const glm::vec3 drift = RandomUnit() * 0.6f + glm::vec3(0, 1.5f, 0);
    fx.Sprite(point + RandomUnit() * (r * 0.2f), glm::vec2(r * 0.4f),
              glm::vec4(0.2f, 0.2f, 0.2f, 0.7f), engine::Random::Range(1.5f, 2.5f), false, drift,
              r * 0.3f);
  }
  for (int i = 0; i < 10; ++i)
    fx.Sprite(point, glm::vec2(0.08f), sparkColor, engine::Random::Range(0.3f, 0.7f), true,
              RandomUnit() * (r * 2.0f));
}

// Takes no radius: sizes and colours are fixed, and neither the spark nor the dust colour is used.
void WeaponEffects::ZombieExplosionEffect(const glm::vec3& point) {
  if (!Finite(point)) return;
  auto& fx = engine::Effects::Instance();
  fx.Sprite(point, glm::vec2(2.0f), glm::vec4(0.45f, 0.55f, 0.15f, 0.9f), 0.5f, false,
            glm::vec3(0.0f), 4.0f);
  for (int i = 0; i < 8; ++i)
    fx.Sprite(point + RandomUnit() * 0.4f, glm::vec2(0.6f), glm::vec4(0.35f, 0.3f, 0.12f, 0.8f),
              engine::Random::Range(0.8f, 1.6f), false, RandomUnit() * 2.0f + glm::vec3(0, 1, 0),
              1.0f);
}

void WeaponEffects::MuzzleFlash(const glm::vec3& point, const glm::vec3& dir) {
  if (!Finite(point)) return;
  const glm::vec3 d = SafeNormal(dir);
  auto& fx = engine::Effects::Instance();
  fx.Sprite(point + d * 0.05f, glm::vec2(0.22f), glm::vec4(1.0f, 0.85f, 0.4f, 1.0f), 0.05f);
  // The second sprite is smaller and further along the barrel, which makes the flash taper.
  fx.Sprite(point + d * 0.15f, glm::vec2(0.12f), glm::vec4(1.0f, 0.6f, 0.2f, 0.8f), 0.04f);
}

void WeaponEffects::Tracer(const glm::vec3& from, const glm::vec3& to) {
  // Both ends are checked, since one bad end would spoil the whole line.
  if (!Finite(from) || !Finite(to)) return;
  engine::Effects::Instance().Line(from, to, tracerWidth, tracerColor, tracerLife);
}

}  // namespace kit
