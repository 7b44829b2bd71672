#pragma once
// A soldier's mind: patrol a waypoint group, hear and see the other side, hunt, keep to
// cover or strafe, shoot or strike in melee. Allies (faction 1) and enemies fight each other.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"
#include "kit/npc/NpcMotor.h"
#include "kit/npc/NpcSenses.h"

namespace kit {

class WaypointGroup;
class CharacterDamage;
class NpcAttack;

enum class NpcPose { Idle, Walk, Run, Shoot, Die };
// What the soldier is busy with.
enum class NpcMode { Idle, Patrol, Investigate, Hunt, Combat, Dead };

class NpcAI : public engine::Component {
  NF_COMPONENT(NpcAI)
 public:
  int factionNum = 3;     // 1 = the player's side
  int firstWaypoint = 1;  // above 0: walks its waypoint group
  engine::Ref<WaypointGroup> waypointGroup;
  bool huntPlayer = false;    // goes straight for the player
  float listenRange = 30.0f;  // hears shots and footsteps this far
  float sightRange = 60.0f;
  float fov = 140.0f;         // degrees
  float shootRange = 40.0f;   // starts shooting within this
  float attackRange = 40.0f;  // keeps attacking within this
  float meleeRange = 1.6f;    // zombies
  float walkSpeed = 2.0f, runSpeed = 4.5f;
  float eyeHeight = 1.6f;
  bool zombie = false;       // melee only, no cover
  bool exploding = false;    // dies into a ZombieExplosion
  bool air = false;          // flies at its spawn height
  bool seekCover = true;     // else strafes while shooting
  float turnSpeed = 300.0f;  // degrees per second
  float gravity = 20.0f;
  float burstPause = 1.2f;   // seconds between bursts, give or take 40%
  float coverRadius = 6.0f;  // how far it looks for cover
  float airRadius = 12.0f;   // air units circle their target this far out
  float memory = 6.0f;       // hunts where it last saw its target this long

  NpcPose pose() const { return _pose; }
  NpcMode mode() const { return _mode; }
  engine::GameObject* target() const;
  bool targetVisible() const { return _targetVisible; }
  glm::vec3 eyePosition() const;
  bool IsAlive() const;
  // Heard a shot or was hit from this point.
  void Alert(const glm::vec3& from);
  // The damage part killed it: it stops and lies down.
  void OnDied();
  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  enum class Tactic { Aim, Burst, ToCover, InCover, Return, Strafe };

  void Sense(double now);
  NpcMode Choose(double now) const;
  void Think(double now, float dt, glm::vec3& wish, glm::vec3& face);
  void Fight(double now, glm::vec3& wish, glm::vec3& face);
  void FightMelee(double now, glm::vec3& wish, glm::vec3& face);
  void FightFromAir(double now, float dt, glm::vec3& wish, glm::vec3& face);
  void Patrol(glm::vec3& wish, glm::vec3& face);
  void Shooting(double now, float reach);
  void Reposition(double now);
  // Run (or walk) towards a point, bending round walls.
  glm::vec3 Towards(const glm::vec3& goal, float speed, float stopAt);
  bool HuntGoal(glm::vec3& out) const;
  void FireAt(const glm::vec3& aim, double now);
  void AlertOpponents(const glm::vec3& from) const;
  void ForgetTarget();
  void UpdatePose(double now);
  bool Facing(const glm::vec3& point, float degrees) const;
  NpcAttack* attack() const;
  CharacterDamage* damage() const;

  NpcPose _pose = NpcPose::Idle;
  NpcMode _mode = NpcMode::Idle;
  NpcMotor _motor;
  NpcTarget _target;
  bool _targetVisible = false;
  double _lastSeen = -1e9;
  glm::vec3 _lastSeenPos{0.0f};
  bool _alerted = false;
  glm::vec3 _alertPos{0.0f};
  double _alertTime = -1e9;
  float _senseTimer = 0.0f;
  int _waypoint = -1;     // -1: not yet started on the route
  int _waypointStep = 1;  // -1 walking the route back (no loop)
  Tactic _tactic = Tactic::Aim;
  bool _engaged = false;  // has fired at the current target
  int _shotsLeft = 0;
  double _nextShot = 0.0, _nextBurst = 0.0, _tacticEnd = 0.0, _lastShot = -1e9;
  double _lastStrike = -1e9;
  glm::vec3 _coverSpot{0.0f}, _firePos{0.0f};
  int _strafeSide = 1;
  float _flyHeight = 0.0f;
  glm::vec3 _home{0.0f};
  float _orbit = 0.0f;
};

}  // namespace kit
