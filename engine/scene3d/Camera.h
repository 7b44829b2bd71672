#pragma once
// A perspective camera. The main one is the enabled camera on an object tagged "MainCamera".
// It looks along its object's forward (+Z) with +X to the right of the screen and +Y up.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {

class Camera : public Component {
  NF_COMPONENT(Camera)
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.05f;
  float farClip = 600.0f;

  ~Camera() override;
  static Camera* main();
  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix(float aspect) const;
  // Screen point (pixels, origin bottom-left) to a world point at `depth` along the view.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen, glm::vec2 screenSize) const;
  // z of the result is the distance along the view (negative behind the camera).
  glm::vec3 WorldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const;
  void Read(FieldReader& r) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Position and rotation only: a scaled parent must not stretch the view.
  glm::mat4 Pose() const;
  void Leave();
  bool _listed = false;
};

}  // namespace engine
