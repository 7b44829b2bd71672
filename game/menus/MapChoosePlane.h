#pragma once
// The map screen, hub of the menu scene: the player's name, head and flag, the coin counter,
// the buttons to every other menu window, and the level panel where a level is started.
// It is placed in the scene rather than opened through the window stack.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/ui/UIBaseWindow.h"

namespace game {

class MapLevelPlane;
class AdHighlyRecommented;

class MapChoosePlane : public UIBaseWindow {
  NF_COMPONENT(MapChoosePlane)
 public:
  static MapChoosePlane* Instance();
  static std::vector<std::string> RequiredChildren();

  bool isInitWidth = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnWindowEnter() override;

  void ShowMapChoosePlane();
  void HideMapChoosePlane();
  void ChangeBlurryImgState(bool shown);
  void OnChooseMapEvent(std::string mapName, int mapIndex, bool isLocked);
  void InitSelfInfo();
  void OpenRatingPanel();
  void PlayMusic();
  void ShowHighRecommented();
  MapLevelPlane* MapLevelScr() const { return _mapLevelScr.get(); }
  int CurrentMapIndex() const { return _currentMapIndex; }
  bool IsLevelPanelShown() const;

  void OnClickMapBtn() { ShowMapChoosePlane(); }
  void OnClickPlayGameBtn();
  void OnClickBcakBtn();
  void OnClickShopBtn();
  void OnClickRankBtn();
  void OnClickLobbyBtn();
  void OnClickSettingBtn();
  void OnClickWatchVideoBtn();
  void onClickRateBtn();
  void onClickDailyBonus();
  void OnClickSelfInfoBtn();
  void OnClickLuckDrawBtn();

 private:
  engine::Routine EnableSteps();
  engine::Routine AdStep();
  void OnSelfInfoChanged() { InitSelfInfo(); }
  void OnHighlyRecommentedDataDownload() { ShowHighRecommented(); }
  void SetPanelShown(bool shown);

  engine::Ref<engine::Button> _backBtn, _mapBtn, _playBtn, _shopBtn, _rankBtn, _settingBtn,
      _videoRewardBtn, _dailyBonusBtn, _rateBtn, _lobbyBtn;
  engine::Ref<engine::Image> _blurryImg;
  engine::Ref<engine::GridLayoutGroup> bottomGrid;
  engine::Ref<engine::GameObject> _topPlane, _bottomPlane;
  engine::Ref<engine::Image> _selfHeadImg;
  engine::Ref<engine::Text> _selfNameTxt;
  engine::Ref<engine::Button> _selfInfoBtn;
  engine::Ref<engine::Image> _countryBg;
  engine::Ref<AdHighlyRecommented> adHighlyRecommentedPlane;
  engine::Ref<MapLevelPlane> _mapLevelScr;
  engine::Ref<engine::Button> _luckDrawBtn;
  int _currentMapIndex = 1;
};

}  // namespace game
