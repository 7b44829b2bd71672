/*
 * Turns one frame of movement input into one move of the player's capsule. Update has the
 * PlayerController feed the input fields, settles the crouch height, builds a velocity from either
 * the ladder or the ground rules, then moves the capsule and stores whether it landed. That
 * grounded result is used by the next frame's jump and gravity. Ladder triggers run apart from
 * Update and steer it through the shared flags climbing, onLadderGround and landNotBefore.
 */
#include "kit/shooter/Walker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TriggerInfo.h"
#include "engine/res/FieldReader.h"
#include "kit/shooter/InputSource.h"
#include "kit/shooter/LadderHandler.h"
#include "kit/shooter/PlayerController.h"
#include "kit/shooter/ShotImpact.h"

namespace kit {
namespace {

// Pressed down a little while standing, so the capsule keeps touching the ground on slopes.
constexpr float kStickSpeed = 2.0f;
constexpr float kLadderLandDelay = 0.25f;

// The search starts at the trigger's parent, so a handler on the trigger itself is not found. The
// nearest ancestor wins, and a handler about to be destroyed is passed over.
LadderHandler* FindLadder(engine::GameObject* trigger) {
  for (engine::Transform* t = trigger->transform()->parent(); t; t = t->parent())
    for (auto& c : t->gameObject()->Components())
      if (auto* ladder = dynamic_cast<LadderHandler*>(c.get()); ladder && !c->IsDestroyPending())
        return ladder;
  return nullptr;
}

}  // namespace

void Walker::Read(engine::FieldReader& r) {
  NF_FIELDS(r, walkSpeed, runSpeed, crouchSpeed, climbSpeed, jumpSpeed, gravity, standHeight,
            crouchHeight, climbing, onLadderGround, climbingSounds, crouched, zoomBlocksMovement,
            landNotBefore, inputMove, inputRun, inputJump, inputCrouch);
  // Written as a negated test so that NaN is replaced too. It also keeps the clamp below valid,
  // whose upper bound must not be under 0.2.
  if (!(standHeight > 0.2f)) standHeight = 1.8f;
  crouchHeight = std::clamp(crouchHeight, 0.2f, standHeight);
}

engine::CharacterController* Walker::Capsule() const {
  return gameObject()->GetComponent<engine::CharacterController>();
}

// Keeps the later of two deadlines, so a short delay cannot cut a longer one; negative seconds
// count as zero.
void Walker::DelayLanding(float seconds) {
  landNotBefore = std::max(landNotBefore, engine::Time::time() + std::max(seconds, 0.0f));
}

void Walker::SetHeight(engine::CharacterController& cc, float height) {
  // The feet stay where they are.
  cc.center.y += (height - cc.height) * 0.5f;
  // Set last, because the centre shift needs the old height. Going from 1.8 to 1.1 lowers the
  // centre by 0.35 and the half height by 0.35, so the bottom stays put.
  cc.height = height;
}

bool Walker::RoomToStand(const engine::CharacterController& cc) const {
  const glm::vec3 top = transform()->position() + cc.center + glm::vec3(0, cc.height * 0.5f, 0);
  const float need = standHeight - cc.height;
  // One ray from the top centre covers the missing height, 0.7 plus a small margin for 1.1 to 1.8.
  // The shot mask leaves out the player's own layers, which would otherwise block it.
  return !engine::Physics::Instance().Raycast(top, glm::vec3(0, 1, 0), nullptr, need + 0.05f,
                                              kShotMask, engine::QueryTriggerInteraction::Ignore);
}

// Does not look for headroom; Update calls RoomToStand first.
void Walker::StandUp() {
  auto* cc = Capsule();
  crouched = false;
  if (cc && cc->height < standHeight) SetHeight(*cc, standHeight);
}

void Walker::Update() {
  auto* cc = Capsule();
  const float dt = engine::Time::deltaTime();
  if (!cc || !cc->isActiveAndEnabled() || !(dt > 0.0f)) return;
  if (auto* pc = gameObject()->GetComponent<PlayerController>()) pc->FeedWalker(*this);

  if (inputCrouch && !crouched && !climbing) {
    crouched = true;
    SetHeight(*cc, crouchHeight);
  } else if (!inputCrouch && crouched && RoomToStand(*cc)) {
    StandUp();
  }

  glm::vec2 in = inputMove;
  // A single NaN here would spread through the velocity into the capsule's position.
  if (!std::isfinite(in.x) || !std::isfinite(in.y)) in = glm::vec2(0.0f);
  if (glm::length(in) > 1.0f) in = glm::normalize(in);
  if (zoomBlocksMovement) in = glm::vec2(0.0f);

  const bool mayLand = engine::Time::time() >= landNotBefore;
  glm::vec3 motion(0.0f);
  if (climbing) {
    // On a ladder forward input climbs; the ladder holds the player to its line.
    _velocity = glm::vec3(0.0f, in.y * climbSpeed, 0.0f);
    inputJump = false;
  } else {
    glm::vec3 fwd = transform()->forward();
    fwd.y = 0.0f;
    fwd = glm::length(fwd) > 1e-4f ? glm::normalize(fwd) : glm::vec3(0, 0, 1);
    const glm::vec3 right(fwd.z, 0.0f, -fwd.x);
    const float amount = glm::length(in);
    // Half the stick is full walking (or crouching) pace; beyond it only running is faster.
    const float pace = std::min(amount * 2.0f, 1.0f);
    // With walk 4 and run 7, a stick at 0.5 gives 4 either way, since running would yield only
    // 3.5; at 0.8 running gives 5.6. Crouching overrides running.
    float speed = crouched   ? crouchSpeed * pace
                  : inputRun ? std::max(walkSpeed * pace, runSpeed * amount)
                             : walkSpeed * pace;
    glm::vec3 planar(0.0f);
    if (amount > 1e-4f) planar = glm::normalize(right * in.x + fwd * in.y) * speed;
    _velocity.x = planar.x;
    _velocity.z = planar.z;
    if (_grounded) {
      _velocity.y = -kStickSpeed;
      if (inputJump) {
        _velocity.y = jumpSpeed;
        if (crouched && RoomToStand(*cc)) StandUp();
      }
    } else {
      _velocity.y -= gravity * dt;
    }
  }
  motion = _velocity * dt;
  const int flags = cc->Move(motion);
  // Without this the capsule would hang under a ceiling until gravity had used up the jump speed.
  if ((flags & engine::kCollisionAbove) && _velocity.y > 0.0f) _velocity.y = 0.0f;
  // While the ladder delay runs this stays false even on firm ground, so gravity builds up and
  // jumps are ignored.
  _grounded = !climbing && cc->isGrounded() && mayLand;
  if (_grounded && _velocity.y < 0.0f) _velocity.y = -kStickSpeed;
  inputJump = false;
}

void Walker::OnTriggerEnter(const engine::TriggerInfo& t) {
  if (!t.other) return;
  const std::string& n = t.other->name();
  if (n == "po") {
    onLadderGround = false;
    return;
  }
  // The same trigger serves both directions: onLadderGround tells an arrival from the top from one
  // at the end of a climb, and touching "po" clears it.
  if (n != "po2") return;
  LadderHandler* ladder = FindLadder(t.other);
  if (!ladder) return;
  if (onLadderGround) {
    // Coming from the top: onto the ladder.
    ladder->SetPlayerPo();
    onLadderGround = false;
    return;
  }
  // Climbed to the top: off the ladder.
  ladder->setPlayer();
  climbing = false;
  onLadderGround = true;
  inputJump = false;
  if (auto* in = gameObject()->GetComponent<InputSource>()) in->jumpHold = in->jumpPress = false;
  DelayLanding(kLadderLandDelay);
  climbingSounds = true;
}

}  // namespace kit
