#pragma once
// The weapon trial on the results window: watch a video to take a gun (or a few grenades)
// into the next level. The trial is one archived weapon name, used up by that level.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/data/WeaponItem.h"

namespace game {

class IWeaponHolder;

class TryWeaponPlane : public engine::Component {
  NF_COMPONENT(TryWeaponPlane)
 public:
  static std::vector<std::string> RequiredChildren();
  static constexpr const char* kNoTrial = "null";
  static constexpr int kTrialGrenades = 5;

  // Set by the results window: the player has taken a reward there.
  std::function<void()> onRewardGranted;

  void Awake() override;

  // `isNoUseWeapon`: the trial was already granted, so show the gun instead of the offer.
  void SetTryWeaponIndex(const WeaponItem& weapon, bool isNoUseWeapon);
  void OnClickWatchAds();

  bool IsTryWeapon() const { return _isTryWeapon; }

  // At the start of a level: lends the archived trial gun for this level and clears the trial,
  // or draws the player's starting gun when there is none. Without a holder only the store
  // learns the trial; the holder takes it from there when it starts.
  static void UseArchivedTrial(IWeaponHolder* holder, const std::vector<WeaponItem>& catalogue);

 private:
  void OnVideoDone(bool completed);

  engine::Ref<engine::Image> _weaponIcon;
  engine::Ref<engine::Text> _weaponName, _congratulations, _grenadeNumTxt;
  engine::Ref<engine::Button> _watchAdsBtn;
  WeaponItem _weaponItem;
  bool _isTryWeapon = false;
};

}  // namespace game
