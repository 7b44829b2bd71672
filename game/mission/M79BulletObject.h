#pragma once
// The grenade launcher's pooled shell: flies under physics, probes ahead with a short sphere
// cast, damages what it strikes, sets off its own explosive and goes back to the pool.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"
#include "engine/res/ComponentRegistry.h"
#include "kit/shooter/ShooterLayers.h"

namespace engine {
class Rigidbody;
class Collider;
}  // namespace engine

namespace kit {
class ExplosiveObject;
class PlayerController;
}  // namespace kit

namespace game {

class M79BulletObject : public engine::Component {
  NF_COMPONENT(M79BulletObject)
 public:
  bool hit = false;
  float damage = 50.0f;
  engine::RaycastHit arrowRayHit;
  float hitCheckDist = 0.4f;  // the probe reaches 4 times this
  engine::LayerMask rayMask =
      engine::kDefaultRaycastLayers & ~engine::LayerBit(kit::kLayerPlayerHit);
  float waitDuration = 5.0f;
  int objectPoolIndex = 18;
  engine::Ref<engine::Collider> hitCol;
  double hitTime = 0.0;

  // Impact with what arrowRayHit holds; ignores the player's capsule and other shells.
  void HitTarget();

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  kit::PlayerController* Player();
  bool Ignored(const engine::RaycastHit& h);
  void ReturnToPool();

  engine::Ref<engine::Rigidbody> _body;
  engine::Ref<kit::ExplosiveObject> _explosive;
  engine::Ref<kit::PlayerController> _player;
  std::uint64_t _flight = 0;  // tells a stale pool return from this flight's
};

}  // namespace game
