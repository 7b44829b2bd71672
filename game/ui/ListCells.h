#pragma once
// One more cell of a list or grid made from its template, the way every list of the menus adds
// its rows: under the list's content, in place (position 0, scale 1, no rotation), named for
// scripts. Null, with an error naming the list, when the template is missing or lacks T.
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace game {

template <class T>
T* MakeListCell(const std::string& templatePath, engine::GameObject& content,
                const std::string& name, const std::string& list) {
  auto* obj = engine::Resources::Instantiate(templatePath, content.transform());
  auto* cell = obj ? obj->GetComponent<T>() : nullptr;
  if (!cell) {
    engine::Log::Error(list + ": the cell template " + templatePath + " is missing or has no " +
                       T::kTypeName);
    if (obj) engine::Destroy(obj);
    return nullptr;
  }
  obj->SetName(name);
  auto* t = obj->transform();
  t->localPosition = glm::vec3(0.0f);
  t->localScale = glm::vec3(1.0f);
  t->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  return cell;
}

}  // namespace game
