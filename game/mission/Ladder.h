#pragma once
// On a ladder's trigger volume: holds the climbing player to the ladder and faces them to it.
// Its end triggers "po"/"po2" are children; the walker calls SetPlayerPo and setPlayer.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"
#include "kit/shooter/LadderHandler.h"

namespace kit {
class InputSource;
class Walker;
class PlayerController;
}  // namespace kit

namespace game {

class Ladder : public engine::Component, public kit::LadderHandler {
  NF_COMPONENT(Ladder)
 public:
  static constexpr float kLandDelay = 0.25f;
  bool playClimbingAudio = true;
  engine::Ref<engine::GameObject> target;  // x and z the climber is held to
  engine::Ref<engine::GameObject> ro;      // what the climber faces
  float yRo = 0.0f;                        // how far SetPlayerPo lowers the player
  bool rotatePlayer = false;
  engine::Ref<engine::GameObject> rotatePlayerRo;

  void SetPlayerPo() override;
  void setPlayer() override;
  // Yaw in degrees (0..360) of looking from `from` towards `to`.
  static float FacingYaw(const glm::vec3& from, const glm::vec3& to);

  void Read(engine::FieldReader& r) override;
  void Start() override;
  void OnTriggerStay(const engine::TriggerInfo& t) override;
  void OnTriggerExit(const engine::TriggerInfo& t) override;

 private:
  bool FindPlayer();
  void FaceLadder();

  engine::Ref<kit::PlayerController> _player;
  engine::Ref<kit::InputSource> _input;
  engine::Ref<kit::Walker> _walker;
};

}  // namespace game
