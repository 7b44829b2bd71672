#pragma once
// The progress routine shared by the splash and the loading window: loads a
// scene with activation held back, moves the marker, and lets the scene in
// once both the load and the minimum display time are done.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace game {

struct SceneLoadBar {
  engine::Ref<engine::GameObject> marker;  // _image_SliderContent
  float showTime = 10.0f;                  // _bannarShowTime
  float bulletPositionY = 0.0f;            // _bulletPositionY
  float bulletWidth = 666.0f;              // _bulletWidth
  double startTime = 0.0;                  // time
  bool realClock = true;                   // splash: unscaled; loading window: scaled
  std::shared_ptr<engine::AsyncOperation> async;

  void Place(float v);
  double Now() const;
  engine::Routine Run(std::string sceneName);
};

}  // namespace game
