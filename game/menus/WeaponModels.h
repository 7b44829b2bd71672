#pragma once
// The guns on show in the shop and the offer panel. Until the guns have models these are
// pictures: one object per catalogue item, named like the item's displayName.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/data/WeaponItem.h"

namespace game {

class WeaponModels {
 public:
  using List = std::vector<engine::Ref<engine::GameObject>>;

  // Adds a picture (the item's shopGunSprite) under `parent` for every item `models` lacks, so
  // a layout need not list every gun. Nothing without a parent.
  static void AddMissingPictures(engine::GameObject* parent, List& models,
                                 const std::vector<WeaponItem>& items);
  // Shows the model named `displayName`, facing straight on, and hides the rest.
  static void Show(const List& models, const std::string& displayName);
};

}  // namespace game
