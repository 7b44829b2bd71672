/*
 * Keeps a climbing player on the ladder and releases them at its edge. While a collider tagged
 * Player stays in the trigger, OnTriggerStay turns the view to ro, pins x and z to target and sets
 * the walker's climbing flag; OnTriggerExit clears it again. SetPlayerPo and setPlayer place or
 * turn the player on request. They go through FindPlayer before touching the player, because the
 * camera that leads to the player may not be there yet at Start.
 */
#include "game/mission/Ladder.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/TriggerInfo.h"
#include "engine/res/FieldReader.h"
#include "kit/shooter/CameraControl.h"
#include "kit/shooter/CameraLook.h"
#include "kit/shooter/InputSource.h"
#include "kit/shooter/PlayerController.h"
#include "kit/shooter/Walker.h"

namespace game {
namespace {
float Positive(float deg) {
  deg = std::fmod(deg, 360.0f);
  return deg < 0.0f ? deg + 360.0f : deg;
}
}  // namespace

void Ladder::Read(engine::FieldReader& r) {
  NF_FIELDS(r, playClimbingAudio, target, ro, yRo, rotatePlayer, rotatePlayerRo);
}

// Height is ignored. A target one unit along +x gives 90, one along -x gives -90 wrapped to 270;
// straight above or below there is no heading, so 0 comes back.
float Ladder::FacingYaw(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 d = to - from;
  if (std::abs(d.x) < 1e-6f && std::abs(d.z) < 1e-6f) return 0.0f;
  return Positive(glm::degrees(std::atan2(d.x, d.z)));
}

void Ladder::Start() { FindPlayer(); }

// Succeeds once _player and _walker are both set; _input may still be null, so callers check it.
bool Ladder::FindPlayer() {
  if (_player && _walker) return true;
  auto* cam = kit::CameraControl::Main();
  if (!cam) return false;
  _player = cam->player();
  _input = cam->input();
  _walker = _player ? _player->walker() : nullptr;
  return _player && _walker;
}

void Ladder::FaceLadder() {
  if (!ro || !_player) return;
  auto* look = _player->look();
  auto* cam = kit::CameraControl::Main();
  const glm::vec3 eye = cam ? cam->transform()->position() : _player->transform()->position();
  if (look) look->SetHorizontalAngle(FacingYaw(eye, ro->transform()->position()));
}

void Ladder::OnTriggerStay(const engine::TriggerInfo& t) {
  if (!t.other || !t.other->CompareTag("Player") || !FindPlayer()) return;
  if (_walker->onLadderGround) return;
  FaceLadder();
  if (target) {
    const glm::vec3 at = target->transform()->position();
    const glm::vec3 p = _player->transform()->position();
    _player->transform()->SetPosition(glm::vec3(at.x, p.y, at.z));
  }
  _walker->climbing = true;
  if (!playClimbingAudio) _walker->climbingSounds = false;
  if (std::abs(_walker->inputMove.y) < 0.1f && _input && _input->crouchHold) _walker->StandUp();
}

void Ladder::OnTriggerExit(const engine::TriggerInfo& t) {
  if (!t.other || !t.other->CompareTag("Player") || !FindPlayer()) return;
  _walker->climbing = false;
  _walker->inputJump = false;
  // A jump held on the ladder must not carry on once the player is off it.
  if (_input) _input->jumpHold = _input->jumpPress = false;
  _walker->DelayLanding(kLandDelay);
  _walker->climbingSounds = true;
}

void Ladder::SetPlayerPo() {
  if (!FindPlayer()) return;
  FaceLadder();
  if (!target) return;
  const glm::vec3 at = target->transform()->position();
  const glm::vec3 p = _player->transform()->position();
  // Another call lowers the player by yRo again: y 3 with yRo 0.5 gives 2.5, then 2.
  _player->transform()->SetPosition(glm::vec3(at.x, p.y - yRo, at.z));
}

void Ladder::setPlayer() {
  if (!rotatePlayer || !rotatePlayerRo || !FindPlayer()) return;
  // The exit point's own heading is the way the player leaves the ladder.
  if (auto* look = _player->look())
    look->SetHorizontalAngle(Positive(rotatePlayerRo->transform()->eulerAngles().y));
}

}  // namespace game
