/*
 * Turns a press on one star button into a filled row and a signal. Awake starts the row empty and
 * keeps each click listener's id in _clicks at the star's own index, which OnDestroy uses to
 * unhook it again.
 */
#include "game/menus/StarsManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"
#include "engine/ui/Graphic.h"
#include "game/ui/EventTriggerListener.h"

namespace game {

void StarsManager::Read(engine::FieldReader& r) { NF_FIELDS(r, stars); }

void StarsManager::Awake() {
  _clicks.assign(stars.size(), 0);
  for (std::size_t i = 0; i < stars.size(); ++i) {
    SetStarAlpha(i, 0.0f);
    auto* star = stars[i].get();
    auto* button = star ? star->GetComponent<engine::Button>() : nullptr;
    // Stars go with the row, so capturing this is safe.
    _clicks[i] = EventTriggerListener::OnClickAddListener(
        button, [this, i] { OnClicked(static_cast<int>(i)); }, false);
  }
}

void StarsManager::OnDestroy() {
  for (std::size_t i = 0; i < stars.size() && i < _clicks.size(); ++i) {
    auto* star = stars[i].get();
    if (auto* button = star ? star->GetComponent<engine::Button>() : nullptr)
      button->onClick.Remove(_clicks[i]);
  }
}

void StarsManager::SetStarAlpha(std::size_t star, float alpha) {
  auto* obj = star < stars.size() ? stars[star].get() : nullptr;
  if (auto* image = obj ? obj->GetComponent<engine::Image>() : nullptr) image->color.a = alpha;
}

// With ten stars, pressing index 3 fills 0 to 3, empties 4 to 9 and sends 3.
void StarsManager::OnClicked(int index) {
  const int count = static_cast<int>(stars.size());
  for (int i = 0; i <= index && i < count; ++i) SetStarAlpha(static_cast<std::size_t>(i), 1.0f);
  // An index below -1 would start this loop at a negative position; std::max begins it at 0, so
  // the whole row is emptied.
  for (int i = std::max(index + 1, 0); i < count; ++i)
    SetStarAlpha(static_cast<std::size_t>(i), 0.0f);
  onNewratingEvent.Invoke(index);
}

}  // namespace game
