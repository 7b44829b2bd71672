#include "game/menus/WeaponModels.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace game {

void WeaponModels::AddMissingPictures(engine::GameObject* parent, List& models,
                                      const std::vector<WeaponItem>& items) {
  if (!parent) return;
  for (const auto& item : items) {
    const bool present = std::any_of(models.begin(), models.end(), [&](const auto& m) {
      return m && m->name() == item.displayName;
    });
    if (present) continue;
    auto* obj = engine::GameObject::Create(item.displayName, parent->transform());
    obj->transform()->rect.anchorMin = {0.0f, 0.0f};
    obj->transform()->rect.anchorMax = {1.0f, 1.0f};
    obj->transform()->rect.sizeDelta = {0.0f, 0.0f};
    auto* image = obj->AddComponent<engine::Image>();
    image->sprite = item.shopGunSprite;
    image->preserveAspect = true;
    image->raycastTarget = false;
    obj->SetActive(false);
    models.emplace_back(obj);
  }
}

void WeaponModels::Show(const List& models, const std::string& displayName) {
  for (const auto& model : models) {
    if (!model) continue;
    const bool match = model->name() == displayName;
    if (match) model->transform()->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    model->SetActive(match);
  }
}

}  // namespace game
