#pragma once
// A scripted shooter for display scenes: bursts of three firing steps at a fixed target
// point, a pause of insettime between bursts, tracers, muzzle flash, a shot sound, a push.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/res/ComponentRegistry.h"
#include "game/mission/MissionAudio.h"

namespace game {

class AudioPlayer;

class FireOnMain : public engine::Component {
  NF_COMPONENT(FireOnMain)
 public:
  float fireRate = 0.097f;
  engine::Ref<engine::GameObject> muzzleFlash;
  glm::vec3 targetPos{0.0f};
  float eyeHeight = 1.5f;
  float force = 2.0f;
  std::string firesnd;  // clip path
  float fireFxRandPitch = 0.86f;
  engine::Ref<AudioPlayer> aSource;
  engine::LayerMask searchMask = engine::kDefaultRaycastLayers;
  double shootStartTime = 0.0;
  bool mFlashState = false;
  bool shooting = false;
  float time = 0.0f;
  int index = 3;
  float insettime = 0.5f;
  bool hitObject = false;
  int shotsFired = 0;  // shots this component has fired

  void Read(engine::FieldReader& r) override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void FireStep();
  void Shot();
  mission::ClipSlot _clip;
};

}  // namespace game
