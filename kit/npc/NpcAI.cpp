/*
 * Drives one soldier from Update: Sense picks a target about ten times a second, Choose turns what
 * is known into a mode, Think runs that mode and fills a wished velocity and a facing, and the
 * motor carries them out before the pose is chosen. Within ground combat a second state, the
 * tactic, moves from aiming through a burst to cover or a strafe and back to aiming. The target
 * outlives losing sight of it, so the last seen time and place feed the hunt. Shots alert
 * opponents in earshot, which can send them to investigate.
 */
#include "kit/npc/NpcAI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/res/FieldReader.h"
#include "kit/npc/CharacterDamage.h"
#include "kit/npc/CombatFx.h"
#include "kit/npc/NpcAttack.h"
#include "kit/npc/NpcRegistry.h"
#include "kit/npc/WaypointGroup.h"
#include "kit/shooter/KitSound.h"
#include "kit/shooter/PlayerController.h"

namespace kit {
namespace {

constexpr float kSenseInterval = 0.1f;  // looking around is not needed every frame
constexpr float kFootsteps = 0.25f;     // share of the listen range footsteps carry
constexpr float kCloseSense = 2.0f;     // felt this close, whatever the view
constexpr double kAlertMemory = 8.0;    // investigates a noise this long
constexpr float kArrive = 0.6f;

glm::vec3 Flat(glm::vec3 v) {
  v.y = 0.0f;
  return v;
}

glm::vec3 FlatDir(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 d = Flat(to - from);
  const float len = glm::length(d);
  return len > 1e-4f ? d / len : glm::vec3(0.0f);
}

float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(Flat(b - a)); }

// A direction within a cone of `degrees` around `dir`.
glm::vec3 Spread(const glm::vec3& dir, float degrees) {
  if (degrees <= 0.0f) return dir;
  // The helper must not run along dir or the cross product shrinks to nothing, so steep directions
  // use the x axis instead. dir has to be unit length.
  const glm::vec3 helper = std::abs(dir.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 side = glm::normalize(glm::cross(helper, dir));
  const glm::vec3 up = glm::cross(dir, side);
  // The square root spreads shots evenly over the cone's area; a plain random factor would crowd
  // them at the centre. With 2.5 degrees and a draw of 0.25 the shot leaves 1.25 degrees off.
  const float angle = glm::radians(degrees) * std::sqrt(engine::Random::Value());
  const float turn = engine::Random::Range(0.0f, 2.0f * glm::pi<float>());
  const glm::vec3 offset = side * std::cos(turn) + up * std::sin(turn);
  return glm::normalize(dir * std::cos(angle) + offset * std::sin(angle));
}

}  // namespace

engine::GameObject* NpcAI::target() const { return _target.Valid() ? _target.object() : nullptr; }

glm::vec3 NpcAI::eyePosition() const {
  return transform()->position() + glm::vec3(0.0f, eyeHeight, 0.0f);
}

bool NpcAI::IsAlive() const {
  if (_mode == NpcMode::Dead || !enabled() || !gameObject() || !gameObject()->activeInHierarchy())
    return false;
  const CharacterDamage* cd = damage();
  return !cd || !cd->dead();
}

NpcAttack* NpcAI::attack() const { return gameObject()->GetComponent<NpcAttack>(); }
CharacterDamage* NpcAI::damage() const { return gameObject()->GetComponent<CharacterDamage>(); }

// Sight beats sound: a soldier that sees its target ignores noise. A newer noise replaces the
// older place and restarts the eight seconds.
void NpcAI::Alert(const glm::vec3& from) {
  if (!IsAlive() || _targetVisible) return;
  _alerted = true;
  _alertPos = from;
  _alertTime = engine::Time::time();
}

// IsAlive is false from here on, so Update no longer reaches UpdatePose and the die pose has to be
// set here.
void NpcAI::OnDied() {
  _mode = NpcMode::Dead;
  _pose = NpcPose::Die;
  _targetVisible = false;
  _target = {};
}

void NpcAI::OnEnable() { NpcRegistry::Instance().Register(this); }
void NpcAI::OnDisable() { NpcRegistry::Instance().Unregister(this, false); }
void NpcAI::OnDestroy() { NpcRegistry::Instance().Unregister(this, false); }

void NpcAI::Awake() { senses::KeepHitVolumesNonSolid(); }

void NpcAI::Start() {
  _motor.Bind(gameObject());
  _home = transform()->position();
  _flyHeight = _home.y;
  _orbit = engine::Random::Range(0.0f, 2.0f * glm::pi<float>());
  // Soldiers of one squad do not all look at the same instant.
  _senseTimer = engine::Random::Range(0.0f, kSenseInterval);
}

void NpcAI::Update() {
  if (!IsAlive()) return;
  const float dt = engine::Time::deltaTime();
  if (dt <= 0.0f) return;
  const double now = engine::Time::time();
  _senseTimer -= dt;
  if (_senseTimer <= 0.0f) {
    // Adding the interval instead of resetting keeps the average rate. After a 0.25 second frame a
    // timer at 0.05 goes to -0.2, then -0.1, so the next frame senses again.
    _senseTimer += kSenseInterval;
    Sense(now);
  }
  glm::vec3 wish(0.0f), face(0.0f);
  Think(now, dt, wish, face);
  _motor.Step(wish, face, turnSpeed, gravity, air, _flyHeight, dt);
  UpdatePose(now);
}

void NpcAI::Sense(double now) {
  std::vector<NpcTarget> seen;
  for (NpcAI* n : NpcRegistry::Instance().Alive())
    if (n != this && n->factionNum != factionNum) seen.push_back(NpcTarget::Of(n));
  if (factionNum != 1)
    if (PlayerController* p = senses::LivingPlayer()) seen.push_back(NpcTarget::Of(p));

  const glm::vec3 eye = eyePosition();
  const glm::vec3 forward = FlatDir(glm::vec3(0.0f), transform()->forward());
  // Cosine of half the view angle, compared with a dot product below: 140 degrees gives cos 70,
  // about 0.34, and 360 gives -1, which lets every direction in.
  const float halfFov = std::cos(glm::radians(std::clamp(fov, 0.0f, 360.0f) * 0.5f));
  NpcTarget best;
  float bestScore = 1e9f;
  bool heard = false;
  glm::vec3 heardAt(0.0f);
  float heardDist = 1e9f;
  for (const NpcTarget& c : seen) {
    const glm::vec3 aim = c.Aim();
    const float d = glm::distance(eye, aim);
    const bool current = c == _target;
    // Footsteps need no line of sight. With a listen range of 30 they carry 7.5, and the nearest
    // one heard wins.
    if (d <= listenRange * kFootsteps && d < heardDist) {
      heard = true;
      heardDist = d;
      heardAt = c.Feet();
    }
    // Once engaged it keeps track out to its attack range.
    if (d > (current ? std::max(sightRange, attackRange) : sightRange)) continue;
    const glm::vec3 to = FlatDir(eye, aim);
    const bool inView =
        current || d < kCloseSense || glm::length(to) < 1e-4f || glm::dot(forward, to) >= halfFov;
    if (!inView || !senses::LineOfSight(eye, aim)) continue;
    // The held target gets a bonus so the soldier does not flicker between two at similar range:
    // at 20 away it scores 14, and a rival has to be nearer than 14 to replace it.
    const float score = current ? d * 0.7f : d;
    if (score < bestScore) {
      bestScore = score;
      best = c;
    }
  }
  if (best.Valid()) {
    if (!(best == _target)) {
      _engaged = false;
      _tactic = Tactic::Aim;
      // A moment to react before the first burst.
      _nextBurst = now + engine::Random::Range(0.25f, 0.6f);
    }
    _target = best;
    _targetVisible = true;
    _lastSeen = now;
    _lastSeenPos = best.Feet();
    _alerted = false;
    return;
  }
  // The target itself stays set, which lets Choose hunt its last seen place. Clearing the flag
  // must come before Alert, which returns early while it is set.
  _targetVisible = false;
  if (heard) Alert(heardAt);
}

NpcMode NpcAI::Choose(double now) const {
  const bool known = _target.Valid() && now - _lastSeen < memory;
  const bool hiding =
      _tactic == Tactic::ToCover || _tactic == Tactic::InCover || _tactic == Tactic::Return;
  // A soldier going to, sitting in or leaving cover can lose sight of its target, so it stays in
  // combat until memory runs out; otherwise the switch to Hunt would reset the tactic and pull it
  // out of cover.
  if (_target.Valid() && (_targetVisible || (hiding && known && !zombie))) return NpcMode::Combat;
  if (known) return NpcMode::Hunt;
  glm::vec3 goal;
  if (huntPlayer && HuntGoal(goal)) return NpcMode::Hunt;
  if (_alerted && now - _alertTime < kAlertMemory) return NpcMode::Investigate;
  if (firstWaypoint > 0 && waypointGroup && waypointGroup->transform()->childCount() > 0)
    return NpcMode::Patrol;
  return NpcMode::Idle;
}

void NpcAI::Think(double now, float dt, glm::vec3& wish, glm::vec3& face) {
  const NpcMode mode = Choose(now);
  // Leaves no cover or strafe step half done that would resume in the next fight.
  if (mode != NpcMode::Combat && _mode == NpcMode::Combat) _tactic = Tactic::Aim;
  _mode = mode;
  switch (mode) {
    case NpcMode::Combat:
      if (air)
        FightFromAir(now, dt, wish, face);
      else if (zombie)
        FightMelee(now, wish, face);
      else
        Fight(now, wish, face);
      break;
    case NpcMode::Hunt: {
      glm::vec3 goal = _lastSeenPos;
      const bool remembered = _target.Valid() && now - _lastSeen < memory;
      if (!remembered) {
        ForgetTarget();
        HuntGoal(goal);
      } else if (FlatDistance(transform()->position(), goal) < 1.0f) {
        // Where it was last seen, and nothing: look around from here.
        ForgetTarget();
        // With the target forgotten, this noise at the same place makes the next Choose fall to
        // Investigate, unless huntPlayer finds someone first.
        Alert(goal);
      }
      wish = Towards(goal, runSpeed, 0.8f);
      face = glm::length(wish) > 0.0f ? wish : FlatDir(transform()->position(), goal);
      break;
    }
    case NpcMode::Investigate:
      wish = Towards(_alertPos, walkSpeed, 1.2f);
      face = glm::length(wish) > 0.0f ? wish : FlatDir(transform()->position(), _alertPos);
      break;
    case NpcMode::Patrol:
      Patrol(wish, face);
      break;
    case NpcMode::Idle:
      if (air) {  // circles over its spawn point
        // The angle grows by speed over radius: 2 units a second at radius 12 gives about 0.17
        // radians a second, a circle in some 38 seconds. The floor of 1 keeps a zero radius from
        // dividing by zero.
        _orbit += walkSpeed / std::max(airRadius, 1.0f) * dt;
        const glm::vec3 goal = _home + glm::vec3(std::sin(_orbit), 0, std::cos(_orbit)) * airRadius;
        wish = Towards(goal, walkSpeed, 0.0f);
        face = wish;
      }
      break;
    case NpcMode::Dead:
      break;
  }
}

// Returns a velocity, and zero once within stopAt. Steer can also give zero when every way is
// blocked, and Fight treats that like arriving. With a run speed of 4.5 the slowing begins at
// 1.125 units.
glm::vec3 NpcAI::Towards(const glm::vec3& goal, float speed, float stopAt) {
  const glm::vec3 pos = transform()->position();
  const float dist = FlatDistance(pos, goal);
  if (dist <= stopAt) return glm::vec3(0.0f);
  const glm::vec3 dir = _motor.Steer(FlatDir(pos, goal), 1.2f, engine::Time::time());
  // Slows into the goal so it does not overshoot within a frame.
  return dir * std::min(speed, dist * 4.0f);
}

// out is left alone when nobody is found, so Think then keeps the last seen position as its goal.
bool NpcAI::HuntGoal(glm::vec3& out) const {
  if (factionNum != 1)
    if (PlayerController* p = senses::LivingPlayer()) {
      out = p->transform()->position();
      return true;
    }
  // Allies, or nobody to hunt: the nearest soldier of another side.
  float best = 1e9f;
  bool found = false;
  for (NpcAI* n : NpcRegistry::Instance().Alive()) {
    if (n == this || n->factionNum == factionNum) continue;
    const float d = glm::distance(n->transform()->position(), transform()->position());
    if (d < best) {
      best = d;
      out = n->transform()->position();
      found = true;
    }
  }
  return found;
}

void NpcAI::Patrol(glm::vec3& wish, glm::vec3& face) {
  const auto points = waypointGroup->Points();
  const int n = static_cast<int>(points.size());
  if (n == 0) return;
  if (_waypoint < 0 || _waypoint >= n) _waypoint = std::clamp(firstWaypoint - 1, 0, n - 1);
  if (FlatDistance(transform()->position(), points[_waypoint]) < kArrive) {
    if (waypointGroup->loop) {
      _waypoint = (_waypoint + 1) % n;
    } else {
      // Turns round at either end: three points give 0, 1, 2, 1, 0. With a single point the step
      // after turning lands on -1, which the clamp brings back to 0.
      if (_waypoint + _waypointStep < 0 || _waypoint + _waypointStep >= n)
        _waypointStep = -_waypointStep;
      _waypoint = std::clamp(_waypoint + _waypointStep, 0, n - 1);
    }
  }
  wish = Towards(points[_waypoint], walkSpeed, 0.0f);
  face = wish;
}

void NpcAI::Fight(double now, glm::vec3& wish, glm::vec3& face) {
  const glm::vec3 pos = transform()->position();
  const glm::vec3 feet = _target.Feet();
  const glm::vec3 toTarget = FlatDir(pos, feet);
  // A soldier that has fired may keep attacking out to the longer range: with 30 and 50 it opens
  // fire at 30 and does not close in again until the target is past 50.
  const float reach = _engaged ? std::max(shootRange, attackRange) : shootRange;
  switch (_tactic) {
    case Tactic::ToCover:
      wish = Towards(_coverSpot, runSpeed, 0.3f);
      face = glm::length(wish) > 0.0f ? wish : toTarget;
      if (glm::length(wish) == 0.0f || now >= _tacticEnd) _tactic = Tactic::InCover;
      return;
    case Tactic::InCover:
      face = toTarget;
      // The pause set after the last burst is spent in cover; Return then has three seconds to
      // find a view.
      if (now >= _nextBurst) {
        _tactic = Tactic::Return;
        _tacticEnd = now + 3.0;
      }
      return;
    case Tactic::Return:
      face = toTarget;
      wish = Towards(_firePos, walkSpeed, 0.3f);
      if ((_targetVisible && senses::LineOfSight(eyePosition(), _target.Aim())) ||
          glm::length(wish) == 0.0f || now >= _tacticEnd)
        _tactic = Tactic::Aim;
      return;
    case Tactic::Strafe: {
      glm::vec3 side = glm::vec3(toTarget.z, 0.0f, -toTarget.x) * static_cast<float>(_strafeSide);
      if (_motor.Blocked(side, 1.0f)) {
        _strafeSide = -_strafeSide;  // wall at that side: the other way
        side = -side;
      }
      wish = side * walkSpeed;
      face = toTarget;
      if (now >= _tacticEnd) _tactic = Tactic::Aim;
      return;
    }
    case Tactic::Aim:
    case Tactic::Burst:
      if (!_targetVisible || FlatDistance(pos, feet) > reach) {
        // Out of reach: close in.
        wish = Towards(feet, runSpeed, 1.5f);
        face = glm::length(wish) > 0.0f ? wish : toTarget;
        _tactic = Tactic::Aim;
        return;
      }
      face = toTarget;
      Shooting(now, reach);
      return;
  }
}

void NpcAI::Shooting(double now, float reach) {
  NpcAttack* atk = attack();
  if (!atk || !_targetVisible) return;
  const glm::vec3 aim = _target.Aim();
  // This distance runs from eye to aim point with height included, while Fight compares flat
  // distance; the extra unit keeps a small height difference from blocking a shot at the edge.
  if (glm::distance(eyePosition(), aim) > reach + 1.0f) return;
  if (_tactic == Tactic::Aim) {
    if (now < _nextBurst || !Facing(aim, 15.0f)) return;
    _tactic = Tactic::Burst;
    _shotsLeft = std::max(1, atk->burst);
    _nextShot = now;
  }
  if (_tactic == Tactic::Burst && now >= _nextShot) {
    FireAt(aim, now);
    _engaged = true;
    _nextShot = now + std::max(0.02f, atk->fireRate);
    if (--_shotsLeft <= 0) {
      _nextBurst = now + burstPause * engine::Random::Range(0.6f, 1.4f);
      Reposition(now);
    }
  }
}

void NpcAI::Reposition(double now) {
  const glm::vec3 pos = transform()->position();
  _firePos = pos;
  if (seekCover && !air)
    if (auto spot = senses::FindCover(pos, _target.Aim(), coverRadius)) {
      _coverSpot = *spot;
      _tactic = Tactic::ToCover;
      _tacticEnd = now + 3.0;
      return;
    }
  _tactic = Tactic::Strafe;
  _strafeSide = engine::Random::Value() < 0.5f ? 1 : -1;
  // The strafe ends no later than the next burst is due, so it does not delay shooting. Shooting
  // therefore has to set _nextBurst before it calls here.
  _tacticEnd = std::min(now + engine::Random::Range(0.5f, 1.1f), _nextBurst);
}

void NpcAI::FightMelee(double now, glm::vec3& wish, glm::vec3& face) {
  const glm::vec3 pos = transform()->position();
  const glm::vec3 feet = _target.Feet();
  face = FlatDir(pos, feet);
  if (FlatDistance(pos, feet) > meleeRange) {
    // Stops at 1.28 with a melee range of 1.6, well inside it, so the slowing approach does not
    // stall just short of striking.
    wish = Towards(feet, runSpeed, meleeRange * 0.8f);
    return;
  }
  NpcAttack* atk = attack();
  if (!atk || now < _lastStrike + std::max(0.1f, atk->fireRate)) return;
  _lastStrike = now;
  atk->Strike(_target.object(), pos);
  KitSound::Play(atk->fireSound, pos);
}

void NpcAI::FightFromAir(double now, float dt, glm::vec3& wish, glm::vec3& face) {
  const glm::vec3 feet = _target.Feet();
  _orbit += runSpeed / std::max(airRadius, 1.0f) * dt;
  const glm::vec3 goal = feet + glm::vec3(std::sin(_orbit), 0.0f, std::cos(_orbit)) * airRadius;
  wish = Towards(goal, runSpeed, 0.0f);
  face = FlatDir(transform()->position(), feet);
  if (_tactic != Tactic::Aim && _tactic != Tactic::Burst) _tactic = Tactic::Aim;
  const float reach = _engaged ? std::max(shootRange, attackRange) : shootRange;
  Shooting(now, reach);
  // Reposition leaves Strafe behind after a burst, and Shooting acts only in Aim and Burst. Going
  // back to Aim does not skip the rest, as _nextBurst still holds it.
  if (_tactic != Tactic::Aim && _tactic != Tactic::Burst)
    _tactic = Tactic::Aim;  // no cover up there
}

bool NpcAI::Facing(const glm::vec3& point, float degrees) const {
  const glm::vec3 to = FlatDir(transform()->position(), point);
  if (glm::length(to) < 1e-4f) return true;
  const glm::vec3 fwd = FlatDir(glm::vec3(0.0f), transform()->forward());
  return glm::dot(fwd, to) >= std::cos(glm::radians(degrees));
}

void NpcAI::FireAt(const glm::vec3& aim, double now) {
  NpcAttack* atk = attack();
  if (!atk) return;
  const glm::vec3 origin = eyePosition() - glm::vec3(0.0f, 0.2f, 0.0f);
  const glm::vec3 to = aim - origin;
  if (glm::length(to) < 1e-4f) return;
  const glm::vec3 dir = Spread(glm::normalize(to), atk->inaccuracy);
  const ShotResult shot = atk->Shoot(origin, dir, factionNum);
  combatfx::Shot(origin, shot.point, shot.collider, shot.normal);
  KitSound::Play(atk->fireSound, origin, 0.6f);
  AlertOpponents(origin);
  _lastShot = now;
}

void NpcAI::AlertOpponents(const glm::vec3& from) const {
  for (NpcAI* n : NpcRegistry::Instance().Alive())
    if (n != this && n->factionNum != factionNum &&
        glm::distance(n->eyePosition(), from) <= n->listenRange)
      n->Alert(from);
}

void NpcAI::ForgetTarget() {
  _target = {};
  _targetVisible = false;
  _engaged = false;
  _tactic = Tactic::Aim;
}

void NpcAI::UpdatePose(double now) {
  if (_mode == NpcMode::Dead) {
    _pose = NpcPose::Die;
    return;
  }
  const float speed = _motor.speed();
  const bool aiming = _mode == NpcMode::Combat &&
                      (_tactic == Tactic::Aim || _tactic == Tactic::Burst) && speed < 0.3f;
  // The short holds keep the shooting pose up between the shots of a burst and after a blow.
  // Below, with speeds of 2 and 4.5, running starts above 3.25.
  if (now - _lastShot < 0.4 || now - _lastStrike < 0.5 || aiming)
    _pose = NpcPose::Shoot;
  else if (speed > (walkSpeed + runSpeed) * 0.5f)
    _pose = NpcPose::Run;
  else if (speed > 0.2f)
    _pose = NpcPose::Walk;
  else
    _pose = NpcPose::Idle;
}

void NpcAI::Read(engine::FieldReader& r) {
  NF_FIELDS(r, factionNum, firstWaypoint, waypointGroup, huntPlayer, listenRange, sightRange, fov,
            shootRange, attackRange, meleeRange, walkSpeed, runSpeed, eyeHeight, zombie, exploding,
            air, seekCover, turnSpeed, gravity, burstPause, coverRadius, airRadius, memory);
}

}  // namespace kit
