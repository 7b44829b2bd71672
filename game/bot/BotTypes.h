#pragma once
// What the bot sees each frame, what it can ask of the level, and what it decides. Kept free of
// the shooter kit so the decisions can be tried on small worlds built in code.
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace game {

// Geometry questions about the level (solid level objects only; soldiers and triggers do not
// block).
class BotWorld {
 public:
  virtual ~BotWorld() = default;
  virtual bool Clear(const glm::vec3& from, const glm::vec3& to) const = 0;
  // Free distance along `dir` (unit) from `origin`, at most maxDistance.
  virtual float Probe(const glm::vec3& origin, const glm::vec3& dir, float maxDistance) const = 0;
};

struct BotContact {
  std::uintptr_t id = 0;     // stable while the soldier lives
  glm::vec3 position{0.0f};  // feet
  glm::vec3 chest{0.0f};     // where to aim
  bool zombie = false;
};

struct BotSenses {
  float dt = 0.0f;
  glm::vec3 position{0.0f};  // feet
  glm::vec3 eye{0.0f};
  // The camera's basis: forward carries the pitch, right is horizontal.
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  glm::vec3 right{1.0f, 0.0f, 0.0f};
  float health = 100.0f, maxHealth = 100.0f;
  bool alive = true;
  // The gun in hand.
  bool haveGun = true;
  int magazine = 30, clipSize = 30, reserve = 90;
  bool reloading = false;
  bool semiAuto = false;
  bool canZoom = true, scoped = false;
  int grenades = 0, medkits = 0;
  std::vector<BotContact> enemies, allies;
  // The bomb zone once it is planted.
  std::optional<glm::vec3> bomb;
  float bombRadius = 1.0f;
};

struct BotCommand {
  float moveX = 0.0f, moveY = 0.0f;  // -3..3, right and forward of the body
  float yawDegrees = 0.0f;           // turn towards `right` this frame
  float pitchDegrees = 0.0f;         // look up this frame
  bool fireHold = false, firePress = false, fireUp = false;
  bool reloadPress = false, jumpPress = false, grenadeHold = false;
  bool zoomHold = false;  // aim down the sights: a far tighter spread
  bool heal = false;      // tap the medical kit in the weapon panel
};

}  // namespace game
