/*
 * Declares the panel that ties the choice of mode, map and level together. The mode buttons all
 * lead into SwitchMode, while a map button reports its choice through OnChooseMap. The widgets are
 * held as engine::Ref and can be null, so they need a check before use. AfterEnable and
 * ScrollLater are coroutines, so their work can go on after the call that starts them has
 * returned.
 */
#pragma once
// The level panel of the map screen: mode buttons, one grid of map buttons per mode and the
// 40 level cells of the chosen map. It keeps the chosen mode, map and level in GameConst and
// the mode and last map per mode in the archive.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/frame/GameTypes.h"

namespace game {

// Declared only by name, as this header holds them just through engine::Ref; a source file that
// calls their methods must include their own headers.
class MapChooseBtn;
class MapLevelToggle;

class MapLevelPlane : public engine::Component {
  NF_COMPONENT(MapLevelPlane)
 public:
  static MapLevelPlane* Instance();
  static std::vector<std::string> RequiredChildren();

  // Colour bytes scaled to 0..1: 246 / 255 is about 0.965 and 91 / 255 about 0.357. The divisor is
  // a float because integer division would give 0 here.
  static constexpr glm::vec4 kSelectedStateColor{246 / 255.0f, 246 / 255.0f, 91 / 255.0f, 1.0f};
  static constexpr glm::vec4 kUnSelectedStateColor{1.0f, 1.0f, 1.0f, 1.0f};

  float screenWidth = 1334.0f;

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void OnChooseMap(const std::string& mapName, int chooseMapIndex, bool isLocked);
  void OnClickNormalBtn() { SwitchMode(GameType::Normal); }
  void OnClickTeamBtn() { SwitchMode(GameType::Team); }
  void OnClickDefuseBtn() { SwitchMode(GameType::Defuse); }
  void OnClickWatchBtn();
  void UnlockMap();

  void UpdateMapGrid();
  void GameModeBtnState();
  void TargetMapBtnsList();
  void DealMiddleContent();
  // Moves the level grid so level `reached` is in view.
  void ScrollLevelGridTo(int reached);

  // Grid offset that brings level `reached` into view; see ScrollLevelGridTo.
  struct GridMetrics {
    int columns = 0;
    float cellHeight = 0, paddingTop = 0, spacingY = 0, viewHeight = 0, gridHeight = 0;
  };
  // Static and fed with plain numbers, so the offset depends on nothing but its arguments and can
  // be worked out without a live grid.
  static float LevelGridOffset(int reached, const GridMetrics& m);

  // Map buttons of a mode, in layout order (Zombie is never filled).
  const std::vector<engine::Ref<MapChooseBtn>>& MapList(GameType type) const;
  // Handed out by reference: the caller sees later changes to the list and must not keep the
  // reference longer than the panel lives.
  const std::vector<engine::Ref<MapChooseBtn>>& CurrentMapList() const {
    return _currentMapChooseBtnList;
  }
  const std::vector<engine::Ref<MapLevelToggle>>& LevelCells() const { return _mapLevelList; }
  GameType CurrentGameType() const { return _currentGameType; }
  const std::string& MapName() const { return _mapName; }
  int ChoosedMapIndex() const { return _choosedMapBtnIndex; }
  bool IsChangedWidth() const { return _isChangedWidth; }
  // Can be null, as the grid is held by engine::Ref; check before use.
  engine::GridLayoutGroup* LevelGrid() const { return _mapLevelGrid.get(); }

 private:
  void SwitchMode(GameType type);
  void ShowLockTips();
  engine::Routine AfterEnable();
  engine::Routine ScrollLater(int reached);
  static void FillMapList(engine::GridLayoutGroup* grid,
                          std::vector<engine::Ref<MapChooseBtn>>& out);
  void SetModeButtonState(engine::Button* button, engine::Image* star, bool current);

  int _eachMapLevel = 40;
  std::vector<engine::Ref<MapChooseBtn>> _mapList_Normal, _mapList_Team, _mapList_Defuse,
      _mapList_Zombie;
  engine::Ref<engine::GameObject> _lockTipsPlane;
  engine::Ref<engine::Image> _silderFillAmount;
  engine::Ref<engine::Text> _starTxtFillAmountNum;
  engine::Ref<engine::Button> _watchBtn;
  std::vector<engine::Ref<MapLevelToggle>> _mapLevelList;
  std::string _levelToggleTemplate;
  engine::Ref<engine::GridLayoutGroup> _mapLevelGrid;
  engine::Ref<engine::GridLayoutGroup> _mapButtonGrid_Normal, _mapButtonGrid_Team,
      _mapButtonGrid_Defuse, _mapButtonGrid_Zombie;
  engine::Ref<engine::GameObject> _mapContent;
  engine::Ref<engine::GameObject> _mapScrollrect;
  engine::Ref<engine::GameObject> _modeBtnLinePlane;
  engine::Ref<engine::GameObject> _needDoAnimation_Type;
  engine::Ref<engine::Button> _teamBtn, _normalBtn, _defuseBtn, _zombieBtn;
  engine::Ref<engine::Image> _teamStarTypeImg, _normalStarTypeImg, _defuseStarTypeImg,
      _zombieStarTypeImg;
  engine::Ref<engine::Image> _modeAnimationImg;
  engine::Ref<engine::ScrollRect> _mapBtnsScrollRect;
  // Copies rather than direct uses of the constants, so one panel's colours can differ from the
  // shared defaults.
  glm::vec4 _selectedStateColor = kSelectedStateColor;
  glm::vec4 _unSelectedStateColor = kUnSelectedStateColor;
  float _initScreenWidth = 1334.0f;
  // Starts as the four-letter text "null", not as an empty string, so a test with empty() does not
  // detect the starting state.
  std::string _oldChooseMapName = "null";
  std::string _buyMapName;
  // A container of its own beside the four lists per mode: adding a button to one of those does
  // not add it here.
  std::vector<engine::Ref<MapChooseBtn>> _currentMapChooseBtnList;
  // Until another mode is stored, CurrentGameType() answers Team.
  GameType _currentGameType = GameType::Team;
  bool _isChangedWidth = false;
  std::string _mapName;
  int _choosedMapBtnIndex = 40;
  bool _isLocked = false;
};

}  // namespace game
