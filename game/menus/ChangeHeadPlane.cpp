/*
 * Lets the player pick a head picture and stores the choice on leaving. UpdateHeadImageContainer
 * builds or reuses one HeadIconItem per picture and must run after Awake, which finds the grid and
 * loads the picture list. A tap on a cell goes up to OnChooseHeadSprite, which changes only the
 * target index and the marks. OnClickClose compares target and current index and passes a changed
 * one to the games services.
 */
#include "game/menus/ChangeHeadPlane.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/FieldReader.h"
#include "engine/res/Resources.h"
#include "game/data/ArchiveData.h"
#include "game/menus/SelfProfile.h"
#include "game/services/PlayGamesServicesManager.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/GameUtility.h"
#include "game/ui/ListCells.h"
#include "game/ui/ResourceManager.h"

namespace game {
namespace {

engine::Ref<ChangeHeadPlane> g_headPicker;

// Shared by the picker and its cells: a missing child is logged and gives an empty reference,
// which the users of the layout parts test for.
template <class T>
engine::Ref<T> PickerChild(engine::GameObject* root, const char* name) {
  auto* c = GameUtility::FindDeepChild<T>(root, name);
  if (!c) engine::Log::Warning(std::string("head picker: no ") + name + " in the layout");
  return engine::Ref<T>(c);
}

}  // namespace

ChangeHeadPlane* ChangeHeadPlane::instacne() { return g_headPicker.get(); }

// Must name the same children that Awake looks up.
std::vector<std::string> ChangeHeadPlane::RequiredChildren() {
  return {"Button_Back", "GridLayoutGroup_HeadImageContainer"};
}

void ChangeHeadPlane::Read(engine::FieldReader& r) { r.Get("headIconItem", _headIconItemTemplate); }

void ChangeHeadPlane::Awake() {
  g_headPicker = engine::Ref<ChangeHeadPlane>(this);
  _backBtn = PickerChild<engine::Button>(gameObject(), "Button_Back");
  _headImageContainer =
      PickerChild<engine::GridLayoutGroup>(gameObject(), "GridLayoutGroup_HeadImageContainer");
  _headSpriteList = ResourceManager::GetInstance().GetHeadSprites();
  EventTriggerListener::OnClickAddListener(_backBtn.get(), [this] { OnClickClose(); });
}

void ChangeHeadPlane::OnDestroy() {
  // Leaves the instance alone if another picker has registered since.
  if (g_headPicker.get() == this) g_headPicker.reset();
}

void ChangeHeadPlane::UpdateHeadImageContainer() {
  // Both indexes restart from the archive, so a choice that was not stored is dropped.
  _currentHeadIndex = _targetHeadIndex = ArchiveData::GetInstance().GetSelfHeadSpriteIndex();
  auto* grid = _headImageContainer.get();
  // Creates just the missing cells: with 12 pictures the first call makes HeadIcon1 to HeadIcon12,
  // and later calls make none.
  while (grid && _headIconItemList.size() < _headSpriteList.size()) {
    auto* cell = MakeListCell<HeadIconItem>(
        _headIconItemTemplate, *grid->gameObject(),
        "HeadIcon" + std::to_string(_headIconItemList.size() + 1), "head picker");
    // Without this exit a failing template would keep the loop running, as the list does not grow.
    if (!cell) break;
    _headIconItemList.emplace_back(cell);
  }
  for (std::size_t i = 0; i < _headIconItemList.size(); ++i) {
    auto* cell = _headIconItemList[i].get();
    if (!cell) continue;
    const bool used = i < _headSpriteList.size();
    cell->gameObject()->SetActive(used);
    // Indexes passed to the cells count from 1, so the picture at list position 0 has index 1;
    // cells beyond the picture list are hidden instead.
    if (used) cell->Init(static_cast<int>(i) + 1, _headSpriteList[i], _currentHeadIndex);
  }
}

void ChangeHeadPlane::OnChooseHeadSprite(int index) {
  _targetHeadIndex = index;
  // Each cell compares the index with its own, so marking the new one also clears the old mark.
  for (auto& ref : _headIconItemList)
    if (auto* cell = ref.get()) cell->SetChooseImgState(index);
}

void ChangeHeadPlane::OnClickClose() {
  if (_targetHeadIndex != _currentHeadIndex) {
    if (auto* services = PlayGamesServicesManager::Instance()) {
      services->ChangeHeadIconIndex(_targetHeadIndex);
      _currentHeadIndex = _targetHeadIndex;
    } else {
      // The current index stays as it was, so the choice still counts as changed; the picker
      // closes all the same.
      engine::Log::Warning("head picker: no games services, the head choice is not stored");
    }
  }
  // Inside a SelfProfile window, that window switches back to its info view; otherwise the picker
  // hides itself.
  if (auto* window = gameObject()->GetComponentInParent<SelfProfile>())
    window->ShowSelfInfoPlane();
  else
    gameObject()->SetActive(false);
}

std::vector<std::string> HeadIconItem::RequiredChildren() {
  return {"Image_Head", "Image_Choose", "Button_Choose"};
}

void HeadIconItem::Awake() {
  auto* root = gameObject();
  _headImg = PickerChild<engine::Image>(root, "Image_Head");
  _chooseImg = PickerChild<engine::Image>(root, "Image_Choose");
  _chooseBtn = PickerChild<engine::Button>(root, "Button_Choose");
  EventTriggerListener::OnClickAddListener(_chooseBtn.get(), [this] {
    // The picker is looked up at the tap, so a cell needs no reference to it, only a place below
    // it in the hierarchy.
    if (auto* picker = gameObject()->GetComponentInParent<ChangeHeadPlane>())
      picker->OnChooseHeadSprite(_imageIndex);
  });
}

void HeadIconItem::Init(int index, const std::string& picture, int selectedIndex) {
  if (auto* img = _headImg.get()) img->sprite = picture;
  // Must be set before the next call, which compares it with the selected index.
  _imageIndex = index;
  SetChooseImgState(selectedIndex);
}

void HeadIconItem::SetChooseImgState(int selectedIndex) {
  if (auto* mark = _chooseImg.get()) mark->gameObject()->SetActive(_imageIndex == selectedIndex);
}

// Read from the mark's active state, not from a stored flag; a cell without a mark is never
// chosen.
bool HeadIconItem::Chosen() const {
  auto* mark = _chooseImg.get();
  return mark && mark->gameObject()->activeSelf();
}

}  // namespace game
