/*
 * Deals an explosion's damage and push to what stands around a dead zombie. PlayExplosion copies
 * the settings to a second ZombieExplosion on a new carrier object and starts Detonation there;
 * that waits damageDelay, runs Blast and destroys the carrier. Blast plays the effect and sound,
 * then goes through the colliders in the radius.
 */
#include "game/mission/ZombieExplosion.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/res/FieldReader.h"
#include "game/mission/MaskField.h"
#include "game/ui/AudioManager.h"
#include "game/ui/AudioPlayer.h"
#include "kit/npc/LocationDamage.h"
#include "kit/props/PropDamage.h"
#include "kit/shooter/CameraControl.h"
#include "kit/shooter/PlayerController.h"
#include "kit/shooter/ShooterLayers.h"
#include "kit/shooter/WeaponEffects.h"

namespace game {

void ZombieExplosion::Read(engine::FieldReader& r) {
  NF_FIELDS(r, explosionDamage, damageDelay, blastForce, radius);
  mission::ReadMask(r, "blastMask", blastMask);
  NF_FIELDS(r, bombClip);
}

void ZombieExplosion::Awake() {
  if (auto* cam = kit::CameraControl::Main()) _effects = cam->weaponEffects();
  _aSource = gameObject()->GetComponent<AudioPlayer>();
}

// Falls off linearly from the centre: with damage 200 and radius 7, a distance of 3.5 gives 100,
// and 7 or more gives 0. The radius check avoids dividing by zero.
float ZombieExplosion::DamageAt(float d) const {
  if (radius <= 0.0f) return 0.0f;
  return explosionDamage * std::clamp(1.0f - d / radius, 0.0f, 1.0f);
}

void ZombieExplosion::PlayExplosion() {
  if (detonated) return;
  detonated = true;
  auto* carrier = engine::GameObject::Create(name() + "_Blast");
  carrier->transform()->SetPosition(transform()->position());
  auto* blast = carrier->AddComponent<ZombieExplosion>();
  blast->explosionDamage = explosionDamage;
  blast->damageDelay = damageDelay;
  blast->blastForce = blastForce;
  blast->radius = radius;
  blast->blastMask = blastMask;
  blast->bombClip = bombClip;
  // Marks the copy as already set off, so PlayExplosion on the carrier would return at once.
  blast->detonated = true;
  blast->_effects = _effects;
  blast->_zombie = gameObject();
  blast->StartCoroutine(blast->Detonation());
}

engine::Routine ZombieExplosion::Detonation() {
  co_await engine::WaitForSeconds{damageDelay};
  Blast();
  engine::Destroy(gameObject());
}

void ZombieExplosion::Blast() {
  // Follows the body if it moved during the delay; if the body is gone, the carrier still stands
  // where the explosion was triggered.
  explosePosition = _zombie ? _zombie->transform()->position() : transform()->position();
  if (!_effects)
    if (auto* cam = kit::CameraControl::Main()) _effects = cam->weaponEffects();
  if (_effects) _effects->ZombieExplosionEffect(explosePosition);
  auto* am = AudioManager::Instance();
  const auto& clip = _clip.Get(bombClip);
  // Without an audio manager the clip is played.
  if (clip && (!am || am->isSoundVolumeOn())) {
    engine::PlayParams p;
    p.spatial = true;
    p.position = explosePosition;
    engine::AudioDevice::Current().Play(clip, p);
  }
  audioPlayed = true;

  auto hits = engine::Physics::Instance().OverlapSphere(explosePosition, radius, blastMask,
                                                        engine::QueryTriggerInteraction::Ignore);
  auto* zombie = _zombie.get();
  for (engine::Collider* c : hits) {
    if (!c) continue;
    engine::GameObject* obj = c->gameObject();
    // Objects already marked for destruction take no further damage or push.
    if (!obj || obj->IsDestroyPending()) continue;
    if (zombie && (obj == zombie || obj->transform()->IsChildOf(zombie->transform()))) continue;
    // Measured to the object's origin, not to the collider's surface, so a large object can
    // overlap the sphere and still get no damage.
    const float d = glm::distance(explosePosition, obj->transform()->position());
    explosionDamageAmt = DamageAt(d);
    // Also skips the push below. With the default values this begins just inside the edge, at
    // about 6.97 of 7.
    if (explosionDamageAmt < 1.0f) continue;
    switch (obj->layer()) {
      case kit::kLayerPlayer:
        if (auto* pc = obj->GetComponent<kit::PlayerController>())
          pc->ApplyDamage(explosionDamageAmt, nullptr, false);
        break;
      case kit::kLayerSoldier:
        if (auto* dmg = obj->GetComponent<kit::CharacterDamage>())
          dmg->ApplyDamage(explosionDamageAmt, glm::vec3(0.0f), explosePosition, zombie, false,
                           true);
        if (auto* loc = obj->GetComponent<kit::LocationDamage>())
          loc->ApplyDamage(explosionDamageAmt, glm::vec3(0.0f), explosePosition, zombie, false,
                           true);
        break;
      case engine::kLayerDefault:
        kit::DamageProp(obj, explosionDamageAmt);
        break;
      default:
        break;
    }
    // The damage just dealt may have destroyed the object, so this is checked again before pushing
    // it.
    if (obj->IsDestroyPending()) continue;
    // Scaling the impulse by mass cancels the mass out, so light and heavy bodies are thrown at
    // similar speed.
    if (auto* body = c->attachedRigidbody())
      body->AddExplosionForce(blastForce * body->mass, explosePosition, radius, 3.0f,
                              engine::ForceMode::Impulse);
  }
}

}  // namespace game
