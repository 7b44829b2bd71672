#include "game/bot/BotBrain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "game/bot/Steering.h"

namespace game {
namespace {

glm::vec3 Flat(const glm::vec3& v) {
  glm::vec3 f{v.x, 0.0f, v.z};
  const float len = glm::length(f);
  return len > 1e-5f ? f / len : glm::vec3(0.0f);
}

float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
  return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

glm::vec3 Rotated(const glm::vec3& v, float degrees) {
  const float r = glm::radians(degrees), c = std::cos(r), s = std::sin(r);
  return {v.x * c + v.z * s, 0.0f, -v.x * s + v.z * c};
}

constexpr float kWaypointReached = 0.8f;
constexpr float kReplanEvery = 0.8f;
constexpr float kStuckEvery = 1.0f;
constexpr float kStuckDistance = 0.3f;
constexpr float kGravity = 9.81f;
constexpr float kThrowSpeed = 14.0f;  // matches the kit's default grenade throw strength

}  // namespace

const BotContact* BotBrain::ChooseTarget(const BotSenses& s, const BotWorld& world) {
  std::vector<const BotContact*> order;
  for (auto& e : s.enemies) order.push_back(&e);
  std::sort(order.begin(), order.end(), [&](auto* a, auto* b) {
    return glm::distance(s.position, a->position) < glm::distance(s.position, b->position);
  });
  // Sight lines are asked only for the nearest few: the others are never the choice.
  if (order.size() > 4) order.resize(4);
  const BotContact* best = nullptr;
  const BotContact* current = nullptr;
  float bestScore = 1e9f, currentScore = 1e9f;
  bool bestVisible = false, currentVisible = false;
  for (auto* e : order) {
    const bool visible = world.Clear(s.eye, e->chest);
    float score = glm::distance(s.position, e->position) * (visible ? 1.0f : 1.6f);
    if (e->zombie) score *= 0.7f;  // the ones that bite come first
    if (score < bestScore) {
      bestScore = score;
      best = e;
      bestVisible = visible;
    }
    if (e->id == _targetId) {
      current = e;
      currentScore = score;
      currentVisible = visible;
    }
  }
  // Keep the current target unless another is clearly better: no flicking between two.
  if (current && currentScore < bestScore * 1.3f) {
    best = current;
    bestVisible = currentVisible;
  }
  _targetId = best ? best->id : 0;
  _targetVisible = best && bestVisible;
  return best;
}

glm::vec3 BotBrain::FollowPath(const BotSenses& s, const BotWorld& world, const glm::vec3& goal) {
  if (glm::distance(goal, _planGoal) > 2.0f || _time - _planAt > kReplanEvery || _path.empty()) {
    _path = _graph.FindPath(s.position, goal, world);
    _pathIndex = 0;
    _planGoal = goal;
    _planAt = _time;
  }
  while (_pathIndex + 1 < _path.size() &&
         FlatDistance(s.position, _path[_pathIndex]) < kWaypointReached)
    ++_pathIndex;
  // Cut corners: skip to a later point as soon as it can be walked to straight.
  if (_pathIndex + 1 < _path.size() && NavGraph::Walkable(s.position, _path[_pathIndex + 1], world))
    ++_pathIndex;
  return Flat(_path[_pathIndex] - s.position);
}

glm::vec3 BotBrain::PlanMove(const BotSenses& s, const BotWorld& world, const BotContact* target,
                             float& speed) {
  speed = 3.0f;
  if (s.bomb) {
    const float d = FlatDistance(s.position, *s.bomb);
    const bool inZone = d < s.bombRadius * 0.9f;
    if (inZone && _lastHealth >= 0.0f && s.health < _lastHealth - 1e-3f) _leaveZone = true;
    if (_leaveZone && d >= s.bombRadius + 0.7f) _leaveZone = false;
    if (_leaveZone) {
      _mode = Mode::LeaveBomb;
      glm::vec3 away = Flat(s.position - *s.bomb);
      if (away == glm::vec3(0.0f)) away = Flat(-s.forward);
      return away;
    }
    // Every hit resets the defusing, so enemies in sight are dealt with first.
    const bool threat =
        target && _targetVisible && FlatDistance(s.position, target->position) < kEngageRange;
    if (!threat) {
      _mode = Mode::Bomb;
      const float hold = std::max(0.3f, s.bombRadius * 0.35f);
      if (d <= hold) return glm::vec3(0.0f);
      if (d < 3.0f) speed = 1.2f;  // walk the last metres so the zone is not overrun
      return FollowPath(s, world, *s.bomb);
    }
  }
  if (target) {
    const float d = FlatDistance(s.position, target->position);
    if (target->zombie && d < kZombieKeep) {
      _mode = Mode::Retreat;
      return Flat(s.position - target->position);
    }
    if (_targetVisible && d < kEngageRange) {
      _mode = Mode::Fight;
      // A slow side step makes the bot a harder target without spoiling its aim much.
      if (_time >= _strafeUntil) {
        _strafeSide = engine::Random::Value() < 0.5f ? -1.0f : 1.0f;
        _strafeUntil = _time + engine::Random::Range(0.8f, 1.8f);
      }
      speed = 0.8f;
      return Flat(s.right) * _strafeSide;
    }
    _mode = Mode::Hunt;
    return FollowPath(s, world, target->position);
  }
  // Nobody in sight: walk the waypoints until someone turns up.
  const auto& nodes = _graph.Nodes();
  if (nodes.empty()) {
    _mode = Mode::Idle;
    return glm::vec3(0.0f);
  }
  if (!_hasRoamGoal || _time >= _roamUntil || FlatDistance(s.position, _roamGoal) < 1.0f) {
    _roamGoal =
        nodes[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(nodes.size())))];
    _hasRoamGoal = true;
    _roamUntil = _time + 20.0;
  }
  _mode = Mode::Roam;
  return FollowPath(s, world, _roamGoal);
}

void BotBrain::Aim(const BotSenses& s, const glm::vec3& point, float pitchOffset, bool onTarget,
                   BotCommand& cmd, float& yawError, float& pitchError) {
  const glm::vec3 to = point - s.eye;
  const float len = glm::length(to);
  yawError = pitchError = 0.0f;
  if (len < 1e-4f) {
    _trackId = 0;
    return;
  }
  // A moving target (or the bot's own side step) turns the bearing every frame; adding that
  // turn keeps the crosshair on it instead of trailing behind.
  const float bearing = glm::degrees(std::atan2(to.x, to.z));
  const float elevation = glm::degrees(std::asin(std::clamp(to.y / len, -1.0f, 1.0f)));
  float leadYaw = 0.0f, leadPitch = 0.0f;
  if (onTarget && _trackId == _targetId) {
    leadYaw = std::remainder(bearing - _trackBearing, 360.0f);
    leadPitch = elevation - _trackElevation;
  }
  _trackId = onTarget ? _targetId : 0;
  _trackBearing = bearing;
  _trackElevation = elevation;
  const glm::vec3 fwd = Flat(s.forward), right = Flat(s.right), toFlat = Flat(to);
  if (toFlat != glm::vec3(0.0f) && fwd != glm::vec3(0.0f))
    yawError = glm::degrees(std::atan2(glm::dot(toFlat, right), glm::dot(toFlat, fwd)));
  const float wanted = glm::degrees(std::asin(std::clamp(to.y / len, -1.0f, 1.0f))) + pitchOffset;
  const float have = glm::degrees(std::asin(std::clamp(glm::normalize(s.forward).y, -1.0f, 1.0f)));
  pitchError = wanted - have;
  const float share = std::min(1.0f, kAimGain * s.dt);
  const float limit = kMaxTurn * s.dt;
  cmd.yawDegrees = std::clamp(yawError * share + leadYaw, -limit, limit);
  cmd.pitchDegrees = std::clamp(pitchError * share + leadPitch, -limit, limit);
}

bool BotBrain::AllyInLine(const BotSenses& s, const glm::vec3& aimPoint) const {
  const glm::vec3 ray = aimPoint - s.eye;
  const float len = glm::length(ray);
  if (len < 1e-4f) return false;
  const glm::vec3 dir = ray / len;
  for (auto& a : s.allies) {
    const float t = glm::dot(a.chest - s.eye, dir);
    if (t <= 0.0f || t >= len) continue;
    if (glm::distance(s.eye + dir * t, a.chest) < 0.7f) return true;
  }
  return false;
}

bool BotBrain::GroupAround(const BotSenses& s, const BotContact& target) const {
  int near = 0;
  for (auto& e : s.enemies)
    if (glm::distance(e.position, target.position) < kGroupRadius) ++near;
  for (auto& a : s.allies)
    if (glm::distance(a.position, target.position) < kGroupRadius) return false;
  return near >= kGroupSize;
}

void BotBrain::EndBurst(BotCommand& cmd) {
  if (!_burstOn) return;
  _burstOn = false;
  cmd.fireUp = true;
  cmd.fireHold = false;
  _pauseUntil = _time + engine::Random::Range(0.12f, 0.35f);
}

void BotBrain::Shoot(const BotSenses& s, const BotContact* target, float yawError, float pitchError,
                     bool zoomed, BotCommand& cmd) {
  bool canShoot = target && _targetVisible && s.haveGun && s.magazine > 0 && !s.reloading &&
                  _grenadeUntil < _time;
  if (canShoot) {
    const float dist = std::max(0.5f, glm::distance(s.eye, target->chest));
    // Down the sights the shots go where the aim is, so the aim must be on the body.
    const float tolerance = zoomed ? std::max(0.4f, glm::degrees(std::atan(0.25f / dist)))
                                   : std::max(1.5f, glm::degrees(std::atan(0.35f / dist)));
    canShoot = std::fabs(yawError) < tolerance && std::fabs(pitchError) < tolerance * 1.5f &&
               !AllyInLine(s, target->chest);
  }
  if (_burstOn && (!canShoot || _time >= _burstUntil)) {
    EndBurst(cmd);
    return;
  }
  if (!_burstOn && canShoot && _time >= _pauseUntil) {
    _burstOn = true;
    _burstUntil = _time + engine::Random::Range(0.25f, 0.6f);
    cmd.firePress = true;
    _nextSemiPress = _time + 0.12;
  }
  if (_burstOn) {
    cmd.fireHold = true;
    // A semi-automatic gun fires once per press.
    if (s.semiAuto && _time >= _nextSemiPress) {
      cmd.firePress = true;
      _nextSemiPress = _time + 0.12;
    }
  }
}

BotCommand BotBrain::Think(const BotSenses& s, const BotWorld& world) {
  BotCommand cmd;
  _time += s.dt;
  if (!s.alive) {
    EndBurst(cmd);
    _mode = Mode::Idle;
    _lastHealth = -1.0f;
    return cmd;
  }
  const BotContact* target = ChooseTarget(s, world);

  if (s.medkits > 0 && s.health < s.maxHealth * kHealBelow && _time >= _nextHeal) {
    cmd.heal = true;
    _nextHeal = _time + 3.0;
  }

  float speed = 0.0f;
  glm::vec3 wanted = PlanMove(s, world, target, speed);
  _lastHealth = s.health;
  const bool wantsToMove = wanted != glm::vec3(0.0f);

  // Unstuck: a body that wants to walk but stays put takes a detour and jumps.
  if (_time - _stuckCheckAt >= kStuckEvery) {
    const bool stuck =
        wantsToMove && speed > 1.0f && FlatDistance(s.position, _stuckCheckPos) < kStuckDistance;
    _stuckCount = stuck ? _stuckCount + 1 : 0;
    _stuckCheckPos = s.position;
    _stuckCheckAt = _time;
    if (_stuckCount >= 2) {
      _stuckCount = 0;
      _detourUntil = _time + 1.2;
      const float turn = engine::Random::Range(60.0f, 120.0f);
      _detourDir = Rotated(wanted, engine::Random::Value() < 0.5f ? turn : -turn);
      _jumpNext = true;
      _planAt = -1e9;  // plan afresh after the detour
    }
  }
  if (_time < _detourUntil && wantsToMove) wanted = _detourDir;
  if (_jumpNext) {
    cmd.jumpPress = true;
    _jumpNext = false;
  }

  glm::vec3 dir(0.0f);
  if (wantsToMove) dir = Steering::Choose(s.position, wanted, _lastDir, world);
  _lastDir = dir;
  const glm::vec3 fwd = Flat(s.forward), right = Flat(s.right);
  cmd.moveY = std::clamp(glm::dot(dir, fwd) * speed, -3.0f, 3.0f);
  cmd.moveX = std::clamp(glm::dot(dir, right) * speed, -3.0f, 3.0f);

  // Look at the target when it is in view (or known and the bot is standing), else where the
  // walk goes.
  const bool backing = _mode == Mode::Retreat || _mode == Mode::LeaveBomb;
  const bool holdingGrenade = _time < _grenadeUntil;
  glm::vec3 aimPoint = s.eye + Flat(s.forward) * 10.0f;
  float pitchOffset = 0.0f;
  bool onTarget = false;
  if (target && (_targetVisible || !wantsToMove || backing)) {
    aimPoint = target->chest;
    onTarget = true;
  } else if (wantsToMove && !backing) {
    aimPoint = s.eye + (dir != glm::vec3(0.0f) ? dir : wanted) * 10.0f;
  }
  if (holdingGrenade && target) {
    const float d = FlatDistance(s.position, target->position);
    pitchOffset =
        0.5f * glm::degrees(std::asin(std::min(1.0f, kGravity * d / (kThrowSpeed * kThrowSpeed))));
  }
  float yawError = 0.0f, pitchError = 0.0f;
  Aim(s, aimPoint, pitchOffset, onTarget, cmd, yawError, pitchError);

  // Grenades: now and then at a group in view, with nobody of ours near it.
  if (!holdingGrenade && target && _targetVisible && s.grenades > 0 && _time >= _nextGrenade &&
      _time >= _nextGrenadeRoll) {
    _nextGrenadeRoll = _time + 1.0;
    const float d = FlatDistance(s.position, target->position);
    if (d > 8.0f && d < 25.0f && GroupAround(s, *target) && engine::Random::Value() < 0.5f) {
      _grenadeUntil = _time + 0.3;  // let go before the holder throws by itself
      _nextGrenade = _time + kGrenadeCooldown;
      EndBurst(cmd);
    }
  }
  if (_time < _grenadeUntil) cmd.grenadeHold = true;

  if (s.haveGun && !s.reloading && s.reserve > 0 && _time >= _nextReload &&
      (s.magazine == 0 || (s.magazine <= s.clipSize / 4 && !_targetVisible))) {
    cmd.reloadPress = true;
    _nextReload = _time + 1.0;
    EndBurst(cmd);
  } else if (!cmd.grenadeHold) {
    // A scope stops the walk, so it is used only when standing to fight.
    cmd.zoomHold = target && _targetVisible && s.haveGun && s.canZoom && !s.reloading &&
                   FlatDistance(s.position, target->position) > kZoomBeyond &&
                   (!s.scoped || _mode == Mode::Fight);
    Shoot(s, target, yawError, pitchError, cmd.zoomHold, cmd);
  }
  return cmd;
}

}  // namespace game
