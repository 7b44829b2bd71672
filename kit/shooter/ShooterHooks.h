#pragma once
// What the shooter kit asks of the game that uses it. The kit sits below the game, so the game
// installs these at start-up; an empty hook means "no game around" and the kit carries on.
#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace engine {
class GameObject;
}

namespace kit {

class PlayerController;
class WeaponHolder;

struct ShooterHooks {
  // The player fell below the death threshold. Returns true when a revival offer was made; the
  // offer answers later through `answer` (true: revive, false: die). False: die at once.
  static inline std::function<bool(PlayerController&, std::function<void(bool)> answer)>
      revivalOffer;
  // The player entered (true) or left (false) a bomb zone, or was hit (false).
  static inline std::function<void(bool isIn)> explodePickUp;
  // A player's shot killed an enemy through a head location.
  static inline std::function<void()> headShot;
  // An enemy's damage part died from any cause.
  static inline std::function<void()> enemyKilled;
  // A soldier left the registry on death (faction 1 is the player's side).
  static inline std::function<void(int faction)> npcDied;
  // The player walked over an offer pickup naming a catalogue item. Returns true when the game
  // showed its offer (the item is not owned); the pickup is removed either way.
  static inline std::function<bool(const std::string& itemName, engine::GameObject* weapon)>
      offerPickup;
  // Marks which guns of the holder the player may use (owned guns, the trial gun) and picks
  // the starting gun; called when the holder starts and after purchases.
  static inline std::function<void(WeaponHolder&)> refreshOwnedGuns;
  // The sound switch; the kit's one-shots stay silent while it is off.
  static inline std::function<bool()> soundOn;
  // The blood colour chosen in the settings.
  static inline std::function<glm::vec4()> bloodColor;
  // Grenades and medical kits are counted in the player's archive.
  static inline std::function<int()> grenadeCount;
  static inline std::function<void(int)> setGrenadeCount;
  // Every frame of the player: true while zoomed with a scoped gun (the controls switch to a
  // full-screen look pad and the scope overlay).
  static inline std::function<void(bool scoped)> scopeZoom;

  static void Clear();
};

}  // namespace kit
