/*
 * Plays the cabin's up or down animation when the player enters the trigger, and flips the
 * direction for the next ride. One second after the start, the player's height decides the first
 * direction and where the cabin waits.
 */
#include "game/mission/playAnimationOnEnter.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/TriggerInfo.h"
#include "engine/res/FieldReader.h"
#include "kit/shooter/CameraControl.h"
#include "kit/shooter/PlayerController.h"

namespace game {

void playAnimationOnEnter::Read(engine::FieldReader& r) {
  NF_FIELDS(r, animationTarget, stateToDownName, stateToUpName, isUp);
}

void playAnimationOnEnter::Start() {
  // Waits for the mission to have placed the player.
  Invoke(
      [this] {
        auto* cam = kit::CameraControl::Main();
        auto* player = cam ? cam->player() : nullptr;
        // True means the next ride goes up: a player at y -17 is below -10, so the cabin waits at
        // -17.6. Without a player the loaded value stays.
        if (player) isUp = player->transform()->localPosition.y < kLowerFloorBelow;
        if (animationTarget)
          animationTarget->transform()->localPosition =
              isUp ? glm::vec3(-12.0f, -17.6f, 8.0f) : glm::vec3(-12.0f, 0.0f, 8.0f);
      },
      1.0f);
}

void playAnimationOnEnter::OnTriggerEnter(const engine::TriggerInfo& t) {
  // playerInside blocks another ride until the player has left the trigger.
  if (!t.other || !t.other->CompareTag("Player") || playerInside) return;
  if (animationTarget) animationTarget->Play(isUp ? stateToUpName : stateToDownName);
  playerInside = true;
  isUp = !isUp;
}

void playAnimationOnEnter::OnTriggerExit(const engine::TriggerInfo& t) {
  if (t.other && t.other->CompareTag("Player")) playerInside = false;
}

}  // namespace game
