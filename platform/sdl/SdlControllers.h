#pragma once
// Every game controller plugged in, opened so its events arrive.
#include <SDL.h>

#include <unordered_map>
#include <vector>

namespace platform {

class SdlControllers {
 public:
  SdlControllers() = default;
  ~SdlControllers();
  SdlControllers(const SdlControllers&) = delete;
  SdlControllers& operator=(const SdlControllers&) = delete;

  // Opens every controller present now; returns the ids newly opened.
  std::vector<SDL_JoystickID> OpenAll();
  // True when the device was newly opened; *id gets its instance id.
  bool Open(int deviceIndex, SDL_JoystickID* id);
  // True when that controller was open.
  bool Close(SDL_JoystickID id);
  void CloseAll();
  std::size_t Count() const { return _open.size(); }

 private:
  std::unordered_map<SDL_JoystickID, SDL_GameController*> _open;
};

}  // namespace platform
