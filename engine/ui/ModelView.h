#pragma once
// A model on show in the UI (the shop's gun): one mesh from the library, framed to fill the
// widget's rect and turning slowly about the vertical, lit by a light of its own. The painter
// puts it into the draw list as a 3D view at its place in the UI order, so widgets painted
// after it stay on top. It is no world object: the level's and menu's cameras never see it.
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/RenderFrame.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {

class ModelView : public Component {
  NF_COMPONENT(ModelView)
 public:
  std::string mesh;  // a library mesh name; empty or unknown: nothing shown
  glm::vec4 color{1.0f};
  // Degrees a second on the real clock: the shop freezes the level it is opened in.
  float turnSpeed = 30.0f;
  // Euler degrees turning the mesh to face straight on: a gun's barrel (+Z) to the right.
  glm::vec3 facing{0.0f, 90.0f, 0.0f};
  float elevation = 12.0f;    // degrees the camera looks down on the model
  float fieldOfView = 30.0f;  // vertical, degrees
  float fill = 0.92f;         // share of the rect the model spans

  void Read(FieldReader& r) override;
  void OnEnable() override { ResetTurn(); }
  // Straight on again; the turn starts over from here.
  void ResetTurn();
  float TurnDegrees() const;
  // The view for a rect of `size` pixels; null when the mesh is unknown or the size empty.
  std::shared_ptr<Scene3D> BuildScene(glm::vec2 size) const;

 private:
  double _turnStart = 0.0;
};

}  // namespace engine
