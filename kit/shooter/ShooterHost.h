#pragma once
// What the shooter kit asks of the game that hosts it. The kit sits below the game, so the game
// installs its host at start-up; until then, and after a reset, the defaults here stand for "no
// game around": no revival offer, sound on, the default blood colour, grenades not counted.
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace kit {

class PlayerController;
class WeaponHolder;

class ShooterHost {
 public:
  virtual ~ShooterHost() = default;

  // The player fell below the death threshold. True when an offer was made; it answers later
  // through `answer` (true: revive, false: die). False: the player dies at once.
  virtual bool OfferRevival(PlayerController& player, std::function<void(bool)> answer);
  // The player entered (true) or left (false) a bomb zone, or was hit (false).
  virtual void ExplodePickUp(bool /*isIn*/) {}
  // A player's shot killed an enemy through a head location.
  virtual void HeadShot() {}
  // An enemy's damage part died, from any cause.
  virtual void EnemyKilled() {}
  // A soldier left the registry on death (faction 1 is the player's side).
  virtual void NpcDied(int /*faction*/) {}
  // The player walked over an offer pickup naming a catalogue item. True when the game showed
  // its offer (the item is not owned); the pickup is removed either way.
  virtual bool OfferPickup(const std::string& itemName, engine::GameObject* weapon);
  // When the holder starts and after purchases: marks which guns the player may use (owned
  // guns, the trial gun) and picks the starting gun.
  virtual void RefreshOwnedGuns(WeaponHolder& /*holder*/) {}
  // Before every one-shot sound of the kit: false keeps it silent.
  virtual bool SoundOn() { return true; }
  // For every blood effect: the colour chosen in the settings.
  virtual glm::vec4 BloodColor();
  // Before a grenade is pulled or thrown: the player's stock, or nothing when the game keeps no
  // count (then one is always at hand).
  virtual std::optional<int> GrenadeCount() { return std::nullopt; }
  // After a counted grenade was thrown: the stock left.
  virtual void SetGrenadeCount(int /*count*/) {}
  // Every frame of the player: true while zoomed with a scoped gun (the controls switch to a
  // full-screen look pad and the scope overlay).
  virtual void ScopeZoom(bool /*scoped*/) {}

  // The installed host, or the defaults above.
  static ShooterHost& Get();
  // Installs the game's host (not owned); null puts the defaults back.
  static void Set(ShooterHost* host);
};

}  // namespace kit
