#pragma once
// The bot's decisions, frame by frame: which enemy to fight, where to walk (waypoint paths and
// ray-probed steering), how to turn (towards the target's chest, following it as it moves),
// when to shoot (bursts, only with a clear line and no ally in it, down the sights at range),
// reload, throw a grenade at a group, heal, hold the bomb zone once no enemy is in sight, and
// back away from zombies. Randomness comes from engine::Random so seeded runs repeat.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "game/bot/BotTypes.h"
#include "game/bot/NavGraph.h"

namespace game {

class BotBrain {
 public:
  enum class Mode { Idle, Roam, Hunt, Fight, Retreat, Bomb, LeaveBomb };

  static constexpr float kEngageRange = 30.0f;  // visible enemies nearer than this: stop walking
  static constexpr float kZoomBeyond = 6.0f;    // aim down the sights at targets farther away
  static constexpr float kZombieKeep = 7.0f;    // back away from zombies nearer than this
  static constexpr float kHealBelow = 0.4f;     // share of the maximum health
  static constexpr float kAimGain = 10.0f;      // share of the aim error closed per second
  static constexpr float kMaxTurn = 540.0f;     // degrees per second
  static constexpr float kGrenadeCooldown = 12.0f;
  static constexpr float kGroupRadius = 6.0f;
  static constexpr int kGroupSize = 3;

  NavGraph& Graph() { return _graph; }
  BotCommand Think(const BotSenses& s, const BotWorld& world);

  Mode mode() const { return _mode; }
  // Id of the enemy being fought, 0 for none.
  std::uintptr_t targetId() const { return _targetId; }
  bool targetVisible() const { return _targetVisible; }

 private:
  const BotContact* ChooseTarget(const BotSenses& s, const BotWorld& world);
  glm::vec3 PlanMove(const BotSenses& s, const BotWorld& world, const BotContact* target,
                     float& speed);
  glm::vec3 FollowPath(const BotSenses& s, const BotWorld& world, const glm::vec3& goal);
  void Aim(const BotSenses& s, const glm::vec3& point, float pitchOffset, bool onTarget,
           BotCommand& cmd, float& yawError, float& pitchError);
  void Shoot(const BotSenses& s, const BotContact* target, float yawError, float pitchError,
             bool zoomed, BotCommand& cmd);
  bool AllyInLine(const BotSenses& s, const glm::vec3& aimPoint) const;
  bool GroupAround(const BotSenses& s, const BotContact& target) const;
  void EndBurst(BotCommand& cmd);

  NavGraph _graph;
  Mode _mode = Mode::Idle;
  double _time = 0.0;
  std::uintptr_t _targetId = 0;
  bool _targetVisible = false;
  // Walking.
  std::vector<glm::vec3> _path;
  std::size_t _pathIndex = 0;
  glm::vec3 _planGoal{1e9f};
  double _planAt = -1e9;
  glm::vec3 _lastDir{0.0f};
  glm::vec3 _roamGoal{0.0f};
  bool _hasRoamGoal = false;
  double _roamUntil = 0.0;
  double _strafeUntil = 0.0;
  float _strafeSide = 1.0f;
  // Getting unstuck.
  glm::vec3 _stuckCheckPos{0.0f};
  double _stuckCheckAt = 0.0;
  int _stuckCount = 0;
  double _detourUntil = -1.0;
  glm::vec3 _detourDir{0.0f};
  bool _jumpNext = false;
  // Aim: the bearing of the target last frame, to follow it as it moves.
  std::uintptr_t _trackId = 0;
  float _trackBearing = 0.0f, _trackElevation = 0.0f;
  // Shooting.
  bool _burstOn = false;
  double _burstUntil = 0.0, _pauseUntil = 0.0, _nextSemiPress = 0.0;
  double _nextReload = 0.0;
  double _grenadeUntil = -1.0, _nextGrenade = 0.0, _nextGrenadeRoll = 0.0;
  double _nextHeal = 0.0;
  // The bomb zone: a hit inside stops defusing until the player steps out and back in.
  float _lastHealth = -1.0f;
  bool _leaveZone = false;
};

}  // namespace game
