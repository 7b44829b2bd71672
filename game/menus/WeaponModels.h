#pragma once
// The guns on show in the shop and the offer panel: one object per catalogue item, named like
// the item's displayName, holding a turning 3D model of the gun (or, for an item without a
// gun mesh, its shop picture).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/data/WeaponItem.h"

namespace game {

class WeaponModels {
 public:
  using List = std::vector<engine::Ref<engine::GameObject>>;

  // Adds a model under `parent` for every item `models` lacks, so a layout need not list
  // every gun. Nothing without a parent.
  static void AddMissing(engine::GameObject* parent, List& models,
                         const std::vector<WeaponItem>& items);
  // The library mesh showing the item (by its name, else its gun kind); empty when none does.
  static std::string MeshFor(const WeaponItem& item);
  // Shows the model named `displayName`, facing straight on, and hides the rest.
  static void Show(const List& models, const std::string& displayName);
  // Forgets which items were reported as having no model, so they are reported again.
  static void ForgetWarnings();
};

}  // namespace game
