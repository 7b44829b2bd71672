#pragma once
// The look-sensitivity slider of the settings window: shows the stored value, and on a
// change stores it and tells the player's controls.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace game {

class SensivitySlider : public engine::Component {
  NF_COMPONENT(SensivitySlider)
 public:
  // The controls never get less than this, so looking around cannot stop entirely.
  static constexpr float kMinSensivity = 0.05f;

  void Awake() override;
  void OnEnable() override;
  void OnSliderValueChanged(float value);

 private:
  engine::Ref<engine::Slider> _sliderSensivity;
  engine::Ref<engine::Text> _textSensitivity;
};

}  // namespace game
