#pragma once
// A level's look: sun, ambient light, sky and fog. One per scene; the last enabled one wins.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/RenderFrame.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {

class RenderSettings : public Component {
  NF_COMPONENT(RenderSettings)
 public:
  DirectionalLight light;
  Fog fog;
  Sky sky;

  RenderSettings();
  ~RenderSettings() override;
  static RenderSettings* Current();
  // Light, sky and fog into a frame; the defaults when there are no settings.
  static void Apply(const RenderSettings* settings, Scene3D& scene);
  void Read(FieldReader& r) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Leave();
  bool _listed = false;
};

}  // namespace engine
