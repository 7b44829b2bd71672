#pragma once
// The shop window: pages through the weapon catalogue one item at a time and sells guns,
// grenade packs and medical-kit packs for coins. Opened from the map screen (a window of the
// menu stacks), and as a plain object from the level's HUD and the results window.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/data/WeaponItem.h"
#include "game/frame/GameTypes.h"
#include "game/menus/WeaponModels.h"
#include "game/ui/UIBaseWindow.h"

namespace game {

class IWeaponHolder;
class WeaponManager;

class ShopPlane : public UIBaseWindow {
  NF_COMPONENT(ShopPlane)
 public:
  // Children the layout must have.
  static std::vector<std::string> RequiredChildren();

  int currentIndex = 0;

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;

  void UpdateItemDisplay();
  void UpdateWeponDes();
  void Show3DModel(const std::string& displayName);
  void ShopToggleOn(bool on = true);
  void OnClickBuyGunBtn();
  void ChangeWeaponOwenedInGame();
  void OnPrevClicked();
  void OnNextClicked();
  void OnClickBackBtn();
  void ShowTips(const std::string& text);
  // The coin page's buttons have nothing to sell yet.
  void OnClickVideoRewardBtn() {}
  void OnClickVideoRewardBtn2() {}

  // The item on show; null when the catalogue has none at currentIndex.
  WeaponItem* CurrentItem() const;
  const WeaponModels::List& Models() const { return _3dWeaponList; }

  static const std::string& NotEnoughMoneyText(GameLanguage language);
  // The description of `displayName` for the language; empty when there is none.
  static std::string DescriptionFor(const std::string& displayName, GameLanguage language);

 private:
  std::vector<WeaponItem>* Items() const;
  static GameLanguage Language();

  WeaponModels::List _3dWeaponList;
  engine::Ref<engine::GameObject> _modelRoot;  // where models for unlisted guns go
  engine::Ref<engine::Button> _backBtn, _buyBtn, _nextBtn, _upBtn, _videoBtn, _videoBtn2;
  engine::Ref<engine::Text> _gunName, _gunPrice;
  engine::Ref<engine::GameObject> _grenadeNumImg, _healthNumImg;
  engine::Ref<engine::Toggle> _weaponToggle, _coinToggle;
  engine::Ref<engine::GameObject> _weaponShopContent, _coinShopContent;
  engine::Ref<engine::Text> _weaponDes;
  engine::Ref<engine::Text> _costCoinAddNumTxt;
  // The catalogue is the weapon store's own list, so ownership changes show everywhere.
  engine::Ref<WeaponManager> _weaponItemsList;
  IWeaponHolder* weaponHolderComponent = nullptr;
};

}  // namespace game
