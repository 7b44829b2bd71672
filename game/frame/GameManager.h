#pragma once
// One per level scene: shared level objects and the level's kill and headshot
// counters that the results window reads.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"

namespace game {

class GameManager : public engine::Component {
  NF_COMPONENT(GameManager)
 public:
  static GameManager* Instance();

  bool isShowWeaponChoosePlane = false;
  engine::Ref<engine::GameObject> weaponChooseInGame;
  engine::Ref<engine::GameObject> _shopPlane;
  int killEnemyNum = 0;
  int headShotNum = 0;

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnClickBuyBtn();
  void ShowWeaponChooseInGame(bool show);
};

}  // namespace game
