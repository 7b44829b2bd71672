#pragma once
// The blast of an exploding zombie, set off by the kit's damage part after the zombie died.
// The blast runs on a carrier object of its own, so removing the body cannot cancel it.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/res/ComponentRegistry.h"
#include "game/mission/MissionAudio.h"
#include "kit/npc/CharacterDamage.h"
#include "kit/shooter/ShooterLayers.h"

namespace kit {
class WeaponEffects;
}

namespace game {

class AudioPlayer;

class ZombieExplosion : public engine::Component, public kit::DeathExplosion {
  NF_COMPONENT(ZombieExplosion)
 public:
  float explosionDamage = 200.0f;
  float damageDelay = 0.2f;
  float explosionDamageAmt = 0.0f;
  float blastForce = 15.0f;
  float radius = 7.0f;
  engine::LayerMask blastMask = engine::LayerBit(0) | engine::LayerBit(kit::kLayerPlayer) |
                                engine::LayerBit(kit::kLayerSoldier);
  std::string bombClip;  // clip path, may be empty
  bool detonated = false;
  bool audioPlayed = false;
  glm::vec3 explosePosition{0.0f};

  void PlayExplosion() override;
  // The damage the blast deals at distance d.
  float DamageAt(float d) const;

  void Read(engine::FieldReader& r) override;
  void Awake() override;

 private:
  engine::Routine Detonation();
  void Blast();

  engine::Ref<kit::WeaponEffects> _effects;
  engine::Ref<AudioPlayer> _aSource;
  engine::Ref<engine::GameObject> _zombie;  // whose own colliders the blast skips
  mission::ClipSlot _clip;
};

}  // namespace game
