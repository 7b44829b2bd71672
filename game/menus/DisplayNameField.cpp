/*
 * Listens to the input field on its own object from Awake to OnDestroy and hands each finished
 * edit to the games services.
 */
#include "game/menus/DisplayNameField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/PlayGamesServicesManager.h"

namespace game {

void DisplayNameField::Awake() {
  _field = engine::Ref<engine::InputField>(gameObject()->GetComponent<engine::InputField>());
  auto* field = _field.get();
  if (!field) {
    engine::Log::Warning("display name field: no InputField on " + gameObject()->name());
    return;
  }
  // Captures nothing and looks the services up at each edit, so services that start after this
  // Awake are still found.
  _endEdit = field->onEndEdit.Add([](const std::string& name) {
    if (auto* services = PlayGamesServicesManager::Instance())
      services->UpdateDisplayName(name);
    else
      engine::Log::Warning("display name field: no games services, the name is not stored");
  });
}

void DisplayNameField::OnDestroy() {
  // Empty when Awake found no field.
  if (auto* field = _field.get()) field->onEndEdit.Remove(_endEdit);
}

}  // namespace game
