#pragma once
// The label by the crosshair with the health, in percent, of the enemy the player aims at.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "kit/shooter/ShooterLayers.h"

namespace engine {
class Camera;
}
namespace kit {
class PlayerController;
}

namespace game {

class NameTips : public engine::Component {
  NF_COMPONENT(NameTips)
 public:
  engine::Ref<kit::PlayerController> Player;
  engine::Ref<engine::Text> nameLable;
  engine::LayerMask enemyMask = engine::LayerBit(kit::kLayerEnemyHit);
  engine::LayerMask IgnoreMask = engine::LayerBit(engine::kLayerIgnoreRaycast);
  float AssistedTargetingRadius = 1.0f;
  engine::Ref<engine::Camera> m_PlayerCamera;
  engine::Ref<engine::GameObject> m_CurrentTrackedEnemy;

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // The label's text for this much health: "37%" for 37.9 of 100.
  static std::string PercentText(float hitPoints, float initialHitPoints);

 private:
  void Track();
  void Display();
};

}  // namespace game
