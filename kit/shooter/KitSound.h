#pragma once
// One-shot sounds of the kit (shots, reloads, pickups). Clips load once by resource path; they
// stay silent while the game's sound switch is off.
#include <glm/glm.hpp>
#include <string>

namespace kit {

class KitSound {
 public:
  // Whether the kit may make a sound now (the host's sound switch).
  static bool Allowed();
  // Plays `path` ("Sounds/shot") at a world position; an empty path or missing clip is silent.
  static void Play(const std::string& path, const glm::vec3& position, float volume = 1.0f);
  // Plays `path` flat at the listener.
  static void Play2D(const std::string& path, float volume = 1.0f);
  static void ClearCache();
};

}  // namespace kit
