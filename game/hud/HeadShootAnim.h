#pragma once
// The headshot banner's pop: it lands from a larger scale with a little overshoot. The HUD
// rewinds and replays it on every headshot.
#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"
#include "kit/tween/TweenHandle.h"

namespace game {

class HeadShootAnim : public engine::Component {
  NF_COMPONENT(HeadShootAnim)
 public:
  float fromScale = 1.8f;
  float duration = 0.35f;

  void Read(engine::FieldReader& r) override;
  // From the start again, whatever it was doing.
  void Play();

 private:
  kit::TweenHandle _tween;
};

}  // namespace game
