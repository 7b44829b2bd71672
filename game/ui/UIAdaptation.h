#pragma once
// Fits the canvas it sits on to the screen: screens wider than the design aspect match the
// layout's height, narrower or equal ones its width.
#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace game {

class UIAdaptation : public engine::Component {
  NF_COMPONENT(UIAdaptation)
 public:
  // The adaptation object while it is active; null otherwise.
  static UIAdaptation* DefaultManager();
  // Size of the active adaptation object's rectangle (0 without one).
  static float Width();
  static float Height();
  // Its canvas's scale factor (1 without one).
  static float ScaleFactor();

  // 1 (match height) when width / height > the design aspect, otherwise 0 (match width).
  static float MatchFor(float screenWidth, float screenHeight);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
};

}  // namespace game
