/*
 * Runs one level cell. Awake finds the cell's parts by child name, SetMapNowLevel paints them by
 * comparing the cell's index with the level reached, and the toggle's callback writes that index
 * to GameConst. The index has to be set before SetMapNowLevel, because both label and lock come
 * from it.
 */
#include "game/menus/MapLevelToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/FieldReader.h"
#include "game/frame/GameConst.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameUtility.h"
#include "game/ui/ResourceManager.h"

namespace game {

void MapLevelToggle::Read(engine::FieldReader& r) {
  NF_FIELDS(r, _unlockLevelTxtColor, _lockedLevelTxtColor, _lockedBgSprite, _unlockedBgSprite);
}

void MapLevelToggle::Awake() {
  auto* root = gameObject();
  _mapToggle = engine::Ref<engine::Toggle>(root->GetComponent<engine::Toggle>());
  _toggleBg =
      engine::Ref<engine::Image>(GameUtility::FindDeepChild<engine::Image>(root, "Image_BG"));
  _starImg =
      engine::Ref<engine::Image>(GameUtility::FindDeepChild<engine::Image>(root, "Image_Star"));
  _mapLevel =
      engine::Ref<engine::Text>(GameUtility::FindDeepChild<engine::Text>(root, "Text_Level"));
  if (!_mapToggle) engine::Log::Warning("level cell: no Toggle on " + root->name());
  EventTriggerListener::OnToggleValueChangedListener(_mapToggle.get(),
                                                     [this](bool on) { OnToggleValueChanged(on); });
}

void MapLevelToggle::SetIsOn(bool value) {
  // Written directly, whatever `value` is, so the level is current even if the cell has no Toggle.
  GameConst::GetInstance().currentMapLevel = _mapLevelIndex;
  if (auto* t = _mapToggle.get()) t->SetIsOn(value);
}

void MapLevelToggle::OnToggleValueChanged(bool isOn) {
  // Turning off is ignored, so a cell being left cannot overwrite the level that another cell has
  // just made current.
  if (isOn) GameConst::GetInstance().currentMapLevel = _mapLevelIndex;
}

void MapLevelToggle::SetMapNowLevel(int reached, int mapNumber, int /*levelStars*/) {
  // With reached 7 on map 2, cell 7 reads "2-7" and is open, while cell 8 is locked.
  _isLocked = _mapLevelIndex > reached;
  if (auto* text = _mapLevel.get()) {
    text->text = std::to_string(mapNumber) + "-" + std::to_string(_mapLevelIndex);
    text->color = _isLocked ? _lockedLevelTxtColor : _unlockLevelTxtColor;
  }
  if (auto* bg = _toggleBg.get()) bg->sprite = _isLocked ? _lockedBgSprite : _unlockedBgSprite;
  if (auto* star = _starImg.get()) {
    // The star follows the global mode, so currentGameType must be set before the cells are
    // painted.
    star->sprite = ResourceManager::GetInstance().GetMapStarSpriteByGameType(
        GameConst::GetInstance().currentGameType);
    star->color = _isLocked ? kGreyStar : kGoldStar;
  }
  if (auto* t = _mapToggle.get()) t->interactable = !_isLocked;
}

}  // namespace game
