#pragma once
// A model that turns by itself about the world's up axis (or swings back and forth) and can
// be turned by dragging it.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace game {

class SlefRotate : public engine::Component {
  NF_COMPONENT(SlefRotate)
 public:
  float direction = 0.1f;  // degrees per frame
  bool range = false;
  float rangeAngle = 0.2f;  // limit on the local rotation's quaternion y
  glm::vec2 mousePos{0.0f};

  // The model was pressed at this pointer position; dragging turns it until release.
  void OnPressed(glm::vec2 pointer);
  bool dragging() const { return _dragging; }

  void Read(engine::FieldReader& r) override;
  void Update() override;

 private:
  bool PressedOnModel() const;
  void Turn(float degrees);
  bool _dragging = false;
};

}  // namespace game
