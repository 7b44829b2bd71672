/*
 * Builds and switches the shop's display objects, matching them to items by object name.
 * AddMissing creates them hidden and appends them to the caller's list, and Show then activates
 * what carries the wanted name. The set behind Warned is shared by all calls, so an item without a
 * model is logged once until ForgetWarnings empties it.
 */
#include "game/menus/WeaponModels.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ModelView.h"
#include "kit/visual/GunModels.h"

namespace game {
namespace {

// Anchors at the parent's corners with no extra size make the object fill its parent.
void Stretch(engine::GameObject* obj) {
  obj->transform()->rect.anchorMin = {0.0f, 0.0f};
  obj->transform()->rect.anchorMax = {1.0f, 1.0f};
  obj->transform()->rect.sizeDelta = {0.0f, 0.0f};
}

// Items reported as having no model: each is reported once.
std::set<std::string>& Warned() {
  static std::set<std::string> warned;
  return warned;
}

}  // namespace

void WeaponModels::ForgetWarnings() { Warned().clear(); }

std::string WeaponModels::MeshFor(const WeaponItem& item) {
  for (const std::string* name : {&item.displayName, &item.gunKind})
    if (!name->empty() && kit::GunModels::FamilyByName(*name))
      return kit::GunModels::MeshNameFor(*name);
  return {};
}

void WeaponModels::AddMissing(engine::GameObject* parent, List& models,
                              const std::vector<WeaponItem>& items) {
  if (!parent) return;
  for (const auto& item : items) {
    // The list is searched anew for each item, so two items with the same displayName get one
    // object between them.
    const bool present = std::any_of(models.begin(), models.end(), [&](const auto& m) {
      return m && m->name() == item.displayName;
    });
    if (present) continue;
    auto* obj = engine::GameObject::Create(item.displayName, parent->transform());
    Stretch(obj);
    const std::string mesh = MeshFor(item);
    if (!mesh.empty()) {
      obj->AddComponent<engine::ModelView>()->mesh = mesh;
    } else {
      if (Warned().insert(item.displayName).second)
        engine::Log::Info("shop: no model for '" + item.displayName + "'; showing its picture");
      auto* image = obj->AddComponent<engine::Image>();
      image->sprite = item.shopGunSprite;
      image->preserveAspect = true;
      image->raycastTarget = false;
    }
    obj->SetActive(false);
    models.emplace_back(obj);
  }
}

void WeaponModels::Show(const List& models, const std::string& displayName) {
  for (const auto& model : models) {
    if (!model) continue;
    const bool match = model->name() == displayName;
    if (match) {
      // The identity rotation undoes any turn left from the last time this model was shown.
      model->transform()->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
      if (auto* view = model->GetComponent<engine::ModelView>()) view->ResetTurn();
    }
    model->SetActive(match);
  }
}

}  // namespace game
