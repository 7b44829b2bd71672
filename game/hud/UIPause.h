#pragma once
// The pause panel's placeholders; in a level the settings window is the pause menu.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"

namespace game {

class UIPause : public engine::Component {
  NF_COMPONENT(UIPause)
 public:
  engine::Ref<engine::GameObject> rt_NativeAd;
  engine::Ref<engine::GameObject> rt_NativeDisplay;
  glm::vec3 nativeOriginPoint{0.0f};

  void Read(engine::FieldReader& r) override;
};

}  // namespace game
