#pragma once
// A pulsing ring on a UI element: every invokeTime a faint copy of the first child's image
// grows and fades out.
#include <string>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"
#include "kit/tween/Ease.h"

namespace engine {
class Image;
}

namespace game {

class DoScaleAnimation : public engine::Component {
  NF_COMPONENT(DoScaleAnimation)
 public:
  float time = 1.5f;
  float alphaNum = 0.5f;
  float targetScale = 1.2f;
  float invokeTime = 1.0f;
  kit::Ease targetEase = kit::Ease::Linear;

  void Read(engine::FieldReader& r) override;
  void Start() override;
  void Pulse();

 private:
  engine::Ref<engine::Image> _image;
};

}  // namespace game
