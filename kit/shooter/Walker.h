#pragma once
// Moves the player's capsule: walk, run, crouch, jump, gravity, steps and slopes, ladders.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {
class CharacterController;
}

namespace kit {

class Walker : public engine::Component {
  NF_COMPONENT(Walker)
 public:
  float walkSpeed = 4.0f, runSpeed = 7.0f, crouchSpeed = 2.0f, climbSpeed = 3.0f;
  float jumpSpeed = 5.0f, gravity = 20.0f;
  float standHeight = 1.8f, crouchHeight = 1.1f;
  // Ladder state (set by the ladder props).
  bool climbing = false;
  bool onLadderGround = false;
  bool climbingSounds = true;
  bool crouched = false;
  bool zoomBlocksMovement = false;  // a scoped gun is zoomed: no movement
  // Earliest game time the player may land again after leaving a ladder.
  double landNotBefore = 0.0;

  // Movement input of this frame in -1..1 (x sideways, y forward), from the player controller.
  glm::vec2 inputMove{0.0f};
  bool inputRun = false, inputJump = false, inputCrouch = false;

  bool grounded() const { return _grounded; }
  glm::vec3 velocity() const { return _velocity; }
  void StandUp();
  void DelayLanding(float seconds);
  void Read(engine::FieldReader& r) override;
  void Update() override;
  void OnTriggerEnter(const engine::TriggerInfo& t) override;

 private:
  engine::CharacterController* Capsule() const;
  void SetHeight(engine::CharacterController& cc, float height);
  bool RoomToStand(const engine::CharacterController& cc) const;
  bool _grounded = false;
  glm::vec3 _velocity{0.0f};
};

}  // namespace kit
