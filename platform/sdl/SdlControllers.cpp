/*
 * Keeps the open controllers in a map from SDL instance id to handle. OpenAll and single additions
 * both go through Open, which skips controllers already in the map, so each is opened once and
 * closed once.
 */
#include "platform/sdl/SdlControllers.h"

#include <string>

#include "engine/core/Log.h"

namespace platform {

SdlControllers::~SdlControllers() { CloseAll(); }

std::vector<SDL_JoystickID> SdlControllers::OpenAll() {
  std::vector<SDL_JoystickID> opened;
  const int count = SDL_NumJoysticks();
  for (int i = 0; i < count; ++i) {
    SDL_JoystickID id = -1;
    if (Open(i, &id)) opened.push_back(id);
  }
  return opened;
}

// Takes a device index, which is only a place in SDL's current list; the instance id stays with a
// controller while it is connected, so that is the key.
bool SdlControllers::Open(int deviceIndex, SDL_JoystickID* id) {
  // Joysticks for which SDL has no controller mapping are passed over.
  if (!SDL_IsGameController(deviceIndex)) return false;
  const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // SDL also reports controllers present at start-up as newly added.
  if (instance < 0 || _open.count(instance) != 0) return false;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) {
    engine::Log::Warning(std::string("input: cannot open controller: ") + SDL_GetError());
    return false;
  }
  const char* name = SDL_GameControllerName(controller);
  engine::Log::Info(std::string("input: controller connected: ") + (name ? name : "unnamed"));
  _open.emplace(instance, controller);
  if (id) *id = instance;
  return true;
}

// Takes the instance id, not a device index; an id that was never opened returns false.
bool SdlControllers::Close(SDL_JoystickID id) {
  auto it = _open.find(id);
  if (it == _open.end()) return false;
  SDL_GameControllerClose(it->second);
  _open.erase(it);
  engine::Log::Info("input: controller disconnected");
  return true;
}

void SdlControllers::CloseAll() {
  for (auto& [id, controller] : _open) SDL_GameControllerClose(controller);
  _open.clear();
}

}  // namespace platform
