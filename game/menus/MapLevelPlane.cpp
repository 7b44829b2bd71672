/*
 * Drives the level panel, where game mode, map and level are picked. Enabling it restores the
 * stored mode; shortly after, UpdateMapGrid shows that mode's grid and announces the stored map,
 * or the first one, on the event bus. The matching MapChooseBtn answers with OnChooseMap,
 * MapChoosePlane passes that back here, and OnChooseMap sets up the level cells, the scroll
 * position and the lock tips. The cells are built once in Awake and reused for whichever map is
 * chosen. OnEnable and SwitchMode write the mode both to GameConst and to _currentGameType, and
 * the two must stay equal.
 */
#include "game/menus/MapLevelPlane.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/FieldReader.h"
#include "engine/res/Resources.h"
#include "game/data/ArchiveData.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/frame/GameConfig.h"
#include "game/frame/GameConst.h"
#include "game/frame/LoadingOnces.h"
#include "game/menus/MapChooseBtn.h"
#include "game/menus/MapLevelToggle.h"
#include "game/menus/ShopAds.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameUtility.h"
#include "game/ui/ResourceManager.h"

namespace game {
namespace {

engine::Ref<MapLevelPlane> g_instance;

template <class T>
engine::Ref<T> Child(engine::GameObject* root, const char* name) {
  auto* c = GameUtility::FindDeepChild<T>(root, name);
  if (!c) engine::Log::Warning(std::string("level panel: no ") + name + " in the layout");
  return engine::Ref<T>(c);
}

engine::Ref<engine::GameObject> ChildObject(engine::GameObject* root, const char* name) {
  auto* c = GameUtility::FindDeepChild(root, name);
  if (!c) engine::Log::Warning(std::string("level panel: no ") + name + " in the layout");
  return engine::Ref<engine::GameObject>(c);
}

// Unlike Child it logs nothing: a button that is absent, or has no such child, simply gives an
// empty Ref.
template <class T>
engine::Ref<T> ChildOf(const engine::Ref<engine::Button>& button, const char* name) {
  return engine::Ref<T>(button ? GameUtility::FindDeepChild<T>(button->gameObject(), name)
                               : nullptr);
}

void SetShown(engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

}  // namespace

MapLevelPlane* MapLevelPlane::Instance() { return g_instance.get(); }

// Awake looks these names up and warns when one is missing. NeedDoAnimation and Image_ModeBg are
// not listed, and Awake fetches them without a warning.
std::vector<std::string> MapLevelPlane::RequiredChildren() {
  return {"LevelLockedTips", "MapLevelGrid",      "MapGrid",           "MapGrid_Team",
          "MapGrid_Defuse",  "MapLevelContent",   "MapLevelScrollect", "ModeBtnLinePlane",
          "Button_TeamMode", "Button_NormalMode", "Button_DefuseMode", "MapScrollect"};
}

void MapLevelPlane::Read(engine::FieldReader& r) {
  // The zombie grid and button come in as fields, not through a lookup by name in Awake.
  NF_FIELDS(r, _mapButtonGrid_Zombie, _zombieBtn, screenWidth);
}

void MapLevelPlane::Awake() {
  g_instance = engine::Ref<MapLevelPlane>(this);
  _eachMapLevel = GameConfig::eachMapLevelCount;
  auto* root = gameObject();
  _lockTipsPlane = ChildObject(root, "LevelLockedTips");
  if (auto* tips = _lockTipsPlane.get()) {
    _silderFillAmount = Child<engine::Image>(tips, "Image_SilderFillAmount");
    _starTxtFillAmountNum = Child<engine::Text>(tips, "Text_FillAmount");
    _watchBtn = Child<engine::Button>(tips, "Button_WatchAds");
  }
  _levelToggleTemplate = ResourceManager::GetInstance().GetMapLevelToggle();
  _mapLevelGrid = Child<engine::GridLayoutGroup>(root, "MapLevelGrid");
  _mapButtonGrid_Normal = Child<engine::GridLayoutGroup>(root, "MapGrid");
  _mapButtonGrid_Team = Child<engine::GridLayoutGroup>(root, "MapGrid_Team");
  _mapButtonGrid_Defuse = Child<engine::GridLayoutGroup>(root, "MapGrid_Defuse");
  _mapContent = ChildObject(root, "MapLevelContent");
  _mapScrollrect = ChildObject(root, "MapLevelScrollect");
  _modeBtnLinePlane = ChildObject(root, "ModeBtnLinePlane");
  _needDoAnimation_Type =
      engine::Ref<engine::GameObject>(GameUtility::FindDeepChild(root, "NeedDoAnimation"));
  if (auto* bar = _modeBtnLinePlane.get()) {
    _teamBtn = Child<engine::Button>(bar, "Button_TeamMode");
    _normalBtn = Child<engine::Button>(bar, "Button_NormalMode");
    _defuseBtn = Child<engine::Button>(bar, "Button_DefuseMode");
  }
  _teamStarTypeImg = ChildOf<engine::Image>(_teamBtn, "Image_Star");
  _normalStarTypeImg = ChildOf<engine::Image>(_normalBtn, "Image_Star");
  _defuseStarTypeImg = ChildOf<engine::Image>(_defuseBtn, "Image_Star");
  _zombieStarTypeImg = ChildOf<engine::Image>(_zombieBtn, "Image_Star");
  _modeAnimationImg =
      engine::Ref<engine::Image>(GameUtility::FindDeepChild<engine::Image>(root, "Image_ModeBg"));
  _mapBtnsScrollRect = Child<engine::ScrollRect>(root, "MapScrollect");

  // Buttons and cells are children of the panel and go with it, so capturing this is safe.
  EventTriggerListener::OnClickAddListener(_watchBtn.get(), [this] { OnClickWatchBtn(); });
  EventTriggerListener::OnClickAddListener(_teamBtn.get(), [this] { OnClickTeamBtn(); });
  EventTriggerListener::OnClickAddListener(_normalBtn.get(), [this] { OnClickNormalBtn(); });
  EventTriggerListener::OnClickAddListener(_defuseBtn.get(), [this] { OnClickDefuseBtn(); });

  if (auto* grid = _mapLevelGrid.get(); grid && !_levelToggleTemplate.empty()) {
    // The cells share the grid's toggle group; without one on the grid the Ref given to them is
    // empty.
    auto* group = grid->gameObject()->GetComponent<engine::ToggleGroup>();
    for (int i = 1; i <= _eachMapLevel; ++i) {
      auto* obj = engine::Resources::Instantiate(_levelToggleTemplate, grid->transform(), false);
      auto* cell = obj ? obj->GetComponent<MapLevelToggle>() : nullptr;
      if (!cell) {
        engine::Log::Error("level panel: the level cell template has no MapLevelToggle");
        if (obj) engine::Destroy(obj);
        // Stops at the first bad cell instead of skipping it. Cell i must sit at index i - 1 of
        // _mapLevelList, and OnChooseMap takes the number of levels from the size of that list.
        break;
      }
      obj->SetName("Level" + std::to_string(i));
      cell->SetMapLevelIndex(i);
      if (auto* toggle = obj->GetComponent<engine::Toggle>())
        toggle->group = engine::Ref<engine::ToggleGroup>(group);
      obj->transform()->rect.anchoredZ = 0.0f;
      obj->transform()->localScale = glm::vec3(1.0f);
      _mapLevelList.emplace_back(cell);
    }
  }
  FillMapList(_mapButtonGrid_Normal.get(), _mapList_Normal);
  FillMapList(_mapButtonGrid_Team.get(), _mapList_Team);
  FillMapList(_mapButtonGrid_Defuse.get(), _mapList_Defuse);
  // GameModeBtnState paints the mode labels with these colours as soon as OnEnable runs, so they
  // have to be set by the end of Awake.
  _selectedStateColor = kSelectedStateColor;
  _unSelectedStateColor = kUnSelectedStateColor;
}

void MapLevelPlane::OnDestroy() {
  if (g_instance.get() == this) g_instance.reset();
}

// Keeps the order of the children in the grid, which matters because UpdateMapGrid takes the first
// entry as the default map. Children without a MapChooseBtn are left out, and a missing grid gives
// an empty list.
void MapLevelPlane::FillMapList(engine::GridLayoutGroup* grid,
                                std::vector<engine::Ref<MapChooseBtn>>& out) {
  out.clear();
  if (!grid) return;
  auto* tr = grid->transform();
  for (int i = 0; i < tr->childCount(); ++i)
    if (auto* btn = tr->GetChild(i)->gameObject()->GetComponent<MapChooseBtn>())
      out.emplace_back(btn);
}

const std::vector<engine::Ref<MapChooseBtn>>& MapLevelPlane::MapList(GameType type) const {
  switch (type) {
    case GameType::Team:
      return _mapList_Team;
    case GameType::Defuse:
      return _mapList_Defuse;
    case GameType::Zombie:
      return _mapList_Zombie;
    default:
      return _mapList_Normal;
  }
}

// The stored mode is put in place first, since the button list and the button colours below are
// both worked out from it. Announcing the map is left to AfterEnable.
void MapLevelPlane::OnEnable() {
  const GameType stored = ArchiveData::GetInstance().GetGameType();
  GameConst::GetInstance().currentGameType = stored;
  _currentGameType = stored;
  TargetMapBtnsList();
  GameModeBtnState();
  StartCoroutine(AfterEnable());
}

engine::Routine MapLevelPlane::AfterEnable() {
  co_await engine::WaitForSecondsRealtime{0.02f};
  // The grid is widened before the map is announced, so the scroll offset that follows from the
  // announcement is computed with the final spacing.
  DealMiddleContent();
  UpdateMapGrid();
}

void MapLevelPlane::TargetMapBtnsList() {
  switch (_currentGameType) {
    case GameType::Team:
      _currentMapChooseBtnList = _mapList_Team;
      break;
    case GameType::Defuse:
      _currentMapChooseBtnList = _mapList_Defuse;
      break;
    case GameType::Zombie:
      break;
    default:
      _currentMapChooseBtnList = _mapList_Normal;
      break;
  }
}

// Only the alpha of the background changes, so its tint is kept. A label with an outline gets the
// outline in the same colour as the text.
void MapLevelPlane::SetModeButtonState(engine::Button* button, engine::Image* star, bool current) {
  if (star) star->color = current ? MapLevelToggle::kGoldStar : glm::vec4(1.0f);
  if (!button) return;
  if (auto* bg = button->gameObject()->GetComponent<engine::Image>())
    bg->color.a = current ? 1.0f : 0.0f;
  if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true)) {
    label->color = current ? _selectedStateColor : _unSelectedStateColor;
    if (label->outline) label->effectColor = label->color;
  }
}

void MapLevelPlane::GameModeBtnState() {
  // Reads the mode from GameConst, so callers must write it there before they call this.
  const GameType current = GameConst::GetInstance().currentGameType;
  SetModeButtonState(_normalBtn.get(), _normalStarTypeImg.get(), current == GameType::Normal);
  SetModeButtonState(_teamBtn.get(), _teamStarTypeImg.get(), current == GameType::Team);
  SetModeButtonState(_defuseBtn.get(), _defuseStarTypeImg.get(), current == GameType::Defuse);
}

void MapLevelPlane::SwitchMode(GameType type) {
  auto& gc = GameConst::GetInstance();
  if (gc.currentGameType == type) return;
  // Forgetting the last announced map makes UpdateMapGrid announce again, even when the new mode
  // has the same map name stored as the old one.
  _oldChooseMapName.clear();
  gc.currentGameType = type;
  _currentGameType = type;
  // Stored so that the next OnEnable comes back to this mode.
  ArchiveData::GetInstance().SetGameType(type);
  _currentMapChooseBtnList = MapList(type);
  UpdateMapGrid();
  GameModeBtnState();
}

void MapLevelPlane::UpdateMapGrid() {
  // The grids are switched before anything is announced, because a map button listens only while
  // it is enabled.
  SetShown(_mapButtonGrid_Normal.get(), _currentGameType == GameType::Normal);
  SetShown(_mapButtonGrid_Team.get(), _currentGameType == GameType::Team);
  SetShown(_mapButtonGrid_Defuse.get(), _currentGameType == GameType::Defuse);
  if (auto* scroll = _mapBtnsScrollRect.get()) {
    engine::GridLayoutGroup* grid =
        _currentGameType == GameType::Normal ? _mapButtonGrid_Normal.get()
        : _currentGameType == GameType::Team ? _mapButtonGrid_Team.get()
                                             : _mapButtonGrid_Defuse.get();
    scroll->content = engine::Ref<engine::GameObject>(grid ? grid->gameObject() : nullptr);
  }
  const std::string stored = ArchiveData::GetInstance().GetChooseMapName(_currentGameType);
  // Skips a map that was already announced, for instance when the panel is simply reopened. An
  // empty name is never skipped, as it means that no map has been stored for this mode.
  if (_oldChooseMapName == stored && !stored.empty()) return;
  _oldChooseMapName = stored;
  auto& bus = EventDispatcher::GetInstance().GetEventManagerInstance();
  // Copied: a handler may switch the current list.
  const auto buttons = _currentMapChooseBtnList;
  if (stored.empty()) {
    // With nothing stored, the first button's map becomes the choice, and OnChooseMap then stores
    // it when it takes up a new map.
    if (!buttons.empty() && buttons.front())
      bus.TriggerEvent(EventStringEnum::OnSelectedMapChanged, buttons.front()->Mapname());
    return;
  }
  // A stored name that no button in this list carries announces nothing.
  for (auto& btn : buttons)
    if (btn && btn->Mapname() == stored)
      bus.TriggerEvent(EventStringEnum::OnSelectedMapChanged, stored);
}

void MapLevelPlane::OnChooseMap(const std::string& mapName, int chooseMapIndex, bool isLocked) {
  // Choosing the map already held changes nothing, so the level the player has picked on it is not
  // reset.
  if (mapName == _mapName) return;
  _mapName = mapName;
  _choosedMapBtnIndex = chooseMapIndex;
  _isLocked = isLocked;
  if (auto* tips = _lockTipsPlane.get()) tips->SetActive(false);

  auto& archive = ArchiveData::GetInstance();
  auto& gc = GameConst::GetInstance();
  archive.SetChooseMapName(mapName, _currentGameType);
  gc.currentMapName = mapName;
  int reached = archive.GetMapLevel(mapName, _currentGameType);
  // One more than the number of cells: with 20 cells it is 21, the value for a map whose reached
  // level lies past the last cell.
  const int count = static_cast<int>(_mapLevelList.size()) + 1;

  // Coming from a level, the target overrides the reached level: after level 4, going on selects 5
  // and retrying selects 4. If both flags were set, retry would win because it is tested last.
  // Both are cleared here, so the next map chosen starts at its reached level again.
  int target = 0;  // none
  if (auto* once = LoadingOnces::Instance()) {
    if (once->isToNextLevel) {
      once->isToNextLevel = false;
      target = std::min(once->currentLevel + 1, count);
    }
    if (once->isRetryCurrentLevel) {
      once->isRetryCurrentLevel = false;
      target = once->currentLevel;
    }
  }
  // Limited before it goes to the scroll and the cells: with 20 cells a stored 25 becomes 21.
  if (reached > count) reached = count;
  StartCoroutine(ScrollLater(reached));

  for (int i = 1; i <= count - 1; ++i) {
    auto* cell = _mapLevelList[static_cast<std::size_t>(i - 1)].get();
    if (!cell) continue;
    if ((target == 0 && i == reached) || i == target) cell->SetIsOn(true);
    cell->SetMapNowLevel(reached, chooseMapIndex);
  }
  if (isLocked) ShowLockTips();
}

engine::Routine MapLevelPlane::ScrollLater(int reached) {
  co_await engine::WaitForSecondsRealtime{0.01f};
  ScrollLevelGridTo(reached);
}

// Finds how far to slide the grid so that the row above the reached level sits one top padding
// below the upper edge. Take 5 columns, cells 100 high, padding 20, spacing 10, a view of 300 and
// a grid of 470. Level 12 has 2 rows above it, y is 230, below 260, and the offset stays 0. Level
// 18 has 3 rows above it, y is 340 and the offset 220, which the limit 470 - 300 - 10 cuts to 160.
float MapLevelPlane::LevelGridOffset(int reached, const GridMetrics& m) {
  const int rows = m.columns > 0 ? (reached - 1) / m.columns : 0;
  float y = m.cellHeight * static_cast<float>(rows);
  if (rows > 0) y += m.paddingTop + m.spacingY * static_cast<float>(rows - 1);
  float offset = 0.0f;
  if (y >= m.viewHeight - 2.0f * m.paddingTop) offset = y - m.cellHeight - m.paddingTop;
  offset = std::min(offset, m.gridHeight - m.viewHeight - 10.0f);
  // A grid shorter than its view stays at the top instead of sliding down.
  return std::max(offset, 0.0f);
}

void MapLevelPlane::ScrollLevelGridTo(int reached) {
  auto* grid = _mapLevelGrid.get();
  if (!grid) return;
  GridMetrics m;
  // Without a fixed column count the row cannot be told from the level number; 0 columns makes the
  // offset 0 and the grid stays at its top.
  m.columns =
      grid->constraint == engine::GridConstraint::FixedColumnCount ? grid->constraintCount : 0;
  m.cellHeight = grid->cellSize.y;
  m.paddingTop = grid->padding.top;
  m.spacingY = grid->spacing.y;
  m.viewHeight = _mapScrollrect ? _mapScrollrect->transform()->RectSize().y : 0.0f;
  m.gridHeight = grid->PreferredSize().y;
  // Any scrolling still under way is stopped first, or it would carry the grid away from the
  // position set below.
  if (auto* scroll = _mapScrollrect ? _mapScrollrect->GetComponent<engine::ScrollRect>() : nullptr)
    scroll->StopMovement();
  grid->transform()->rect.anchoredPosition = {0.0f, LevelGridOffset(reached, m)};
}

void MapLevelPlane::DealMiddleContent() {
  auto* grid = _mapLevelGrid.get();
  if (!grid || _isChangedWidth) return;
  // Only a screen wider than the starting width by more than one cell is changed. The flag set
  // next makes this happen once, since the additions below would otherwise pile up on each
  // opening.
  if (!(screenWidth > _initScreenWidth + grid->cellSize.x)) return;
  _isChangedWidth = true;
  const float w = grid->transform()->RectSize().x;
  const int c = grid->constraint == engine::GridConstraint::FixedColumnCount
                    ? grid->constraintCount
                    : grid->Columns(static_cast<int>(_mapLevelList.size()));
  const float p = grid->padding.left;
  grid->padding.left += 80.0f;
  // Spreads the columns over the width left after 80 more padding on both sides, using the old
  // padding p. With width 1200, 5 cells of 160 and p of 20, the gaps become (1200 - 1000) / 4 =
  // 50. A single column has no gap and would divide by zero.
  if (c > 1)
    grid->spacing.x = (w - (grid->cellSize.x * static_cast<float>(c) + 2.0f * p + 160.0f)) /
                      static_cast<float>(c - 1);
  grid->spacing.y += 10.0f;
}

void MapLevelPlane::ShowLockTips() {
  auto* tips = _lockTipsPlane.get();
  if (!tips) return;
  tips->SetActive(true);
  const int map = _choosedMapBtnIndex;
  const int sum = GameConst::GetInstance().DownMapIndexUnlockLevelNum(map);
  // Each map after the first raises the requirement by 20: map 3 needs 40, so a sum of 25 fills
  // the bar to 0.625 and the text reads 25/40. Map 1 needs 0, and the bar is then simply full
  // instead of dividing by zero.
  const float needed = 40.0f * static_cast<float>(map - 1) * 0.5f;
  if (auto* fill = _silderFillAmount.get())
    fill->fillAmount = needed > 0 ? std::clamp(static_cast<float>(sum) / needed, 0.0f, 1.0f) : 1.0f;
  if (auto* text = _starTxtFillAmountNum.get())
    text->text = std::to_string(sum) + "/" + std::to_string((40 * (map - 1)) / 2);
  SetShown(_watchBtn.get(), ShopAds::RewardedVideoLoaded());
}

void MapLevelPlane::OnClickWatchBtn() {
  // The map is noted at the click, because another one may be chosen before the video ends;
  // UnlockMap uses this name and not _mapName.
  _buyMapName = _mapName;
  engine::Ref<MapLevelPlane> self(this);
  ShopAds::ShowRewardVedio([self](bool completed) {
    if (completed && self) self->UnlockMap();
  });
}

void MapLevelPlane::UnlockMap() {
  if (_buyMapName.empty()) return;
  // The unlock is written to the archive before the event goes out, so a listener that reads the
  // lock state finds the new value.
  ArchiveData::GetInstance().SetIsUnLockedNum(_buyMapName, 1);
  EventDispatcher::GetInstance().GetEventManagerInstance().TriggerEvent(
      EventStringEnum::OnUnlockMapByMoney);
}

}  // namespace game
