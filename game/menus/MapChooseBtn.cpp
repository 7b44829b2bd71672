/*
 * Map buttons agree on the selected map through a broadcast. A click sends the button's map name
 * on the event bus, and the listening buttons, the sender included, compare it with their own. The
 * match turns its mark on, works out its lock state and sends OnChooseMap, which MapChoosePlane
 * hands to the level panel. A button listens only between OnEnable and OnDisable.
 */
#include "game/menus/MapChooseBtn.h"

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/frame/GameConst.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameUtility.h"

namespace game {
namespace {

EventManager& Bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }

}  // namespace

void MapChooseBtn::Read(engine::FieldReader& r) {
  NF_FIELDS(r, mapIndex, targetSceneName, lockedImg);
}

void MapChooseBtn::Awake() {
  _mapNameImg =
      engine::Ref<engine::GameObject>(GameUtility::FindDeepChild(gameObject(), "MapName"));
  _selectedImg =
      engine::Ref<engine::GameObject>(GameUtility::FindDeepChild(gameObject(), "Image_Selected"));
  _mapbtn = engine::Ref<engine::Button>(gameObject()->GetComponent<engine::Button>());
  if (auto* mark = _selectedImg.get()) mark->SetActive(false);
  EventTriggerListener::OnClickAddListener(_mapbtn.get(), [this] { OnClickMapBtn(); });
}

void MapChooseBtn::OnEnable() {
  Bus().AddEventListener(EventStringEnum::OnSelectedMapChanged,
                         Listener<std::string>::Bind(this, &MapChooseBtn::OnSelectedMapChanged));
}

void MapChooseBtn::OnDisable() {
  Bus().RemoveEventListener(EventStringEnum::OnSelectedMapChanged,
                            Listener<std::string>::Bind(this, &MapChooseBtn::OnSelectedMapChanged));
}

void MapChooseBtn::OnClickMapBtn() {
  Bus().TriggerEvent(EventStringEnum::OnSelectedMapChanged, targetSceneName);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): bound to an event that passes it by value
void MapChooseBtn::OnSelectedMapChanged(std::string mapName) {
  // Set before CheckIsLocked, which sends OnChooseMap only for the selected button.
  _isSelected = mapName == targetSceneName;
  if (auto* mark = _selectedImg.get()) mark->SetActive(_isSelected);
  CheckIsLocked();
  // MapLevelPlane::OnChooseMap also writes this name, but returns early for a map it already
  // holds; this line covers that case.
  if (_isSelected) GameConst::GetInstance().currentMapName = targetSceneName;
}

void MapChooseBtn::CheckIsLocked() {
  _isLocked = GameConst::GetInstance().CheckIsLocked(mapIndex);
  // A locked map shows the lock picture in place of its name.
  if (auto* title = _mapNameImg.get()) title->SetActive(!_isLocked);
  if (auto* locked = lockedImg.get()) locked->SetActive(_isLocked);
  if (_isSelected)
    Bus().TriggerEvent(EventStringEnum::OnChooseMap, targetSceneName, mapIndex, _isLocked);
}

}  // namespace game
