/*
 * Holds a level's light, sky and fog, and copies the settings in force into a frame's scene.
 * Enabled instances sit in one shared list in the order they were enabled; Current picks from its
 * end and Apply takes that result, null included. A new instance starts from the same default
 * light and sky that Apply uses without settings, so a level states only what differs.
 */
#include "engine/scene3d/RenderSettings.h"

#include <algorithm>
#include <vector>

#include "engine/res/FieldReader.h"

namespace engine {
namespace {
std::vector<RenderSettings*>& EnabledRenderSettings() {
  static std::vector<RenderSettings*> list;
  return list;
}

// A clear afternoon: what a level gets before it says otherwise.
struct DefaultLook {
  DirectionalLight light;
  Sky sky;
  DefaultLook() {
    light.direction = glm::normalize(glm::vec3(-0.45f, -0.8f, 0.35f));
    light.color = {1.0f, 0.95f, 0.85f};
    light.ambient = {0.42f, 0.45f, 0.5f};
    sky.enabled = true;
    sky.top = {0.22f, 0.42f, 0.78f};
    sky.horizon = {0.72f, 0.82f, 0.92f};
    sky.bottom = {0.4f, 0.38f, 0.35f};
    sky.sunColor = {1.0f, 0.9f, 0.7f};
  }
};
const DefaultLook& Defaults() {
  static const DefaultLook look;
  return look;
}
}  // namespace

RenderSettings::RenderSettings() {
  light = Defaults().light;
  sky = Defaults().sky;
}

RenderSettings::~RenderSettings() { Leave(); }

void RenderSettings::OnEnable() {
  if (_listed) return;
  _listed = true;
  EnabledRenderSettings().push_back(this);
}

void RenderSettings::OnDisable() { Leave(); }

void RenderSettings::Leave() {
  if (!_listed) return;
  _listed = false;
  // Erasing keeps the order of the others, which Current relies on; swapping with the last would
  // change which settings win.
  std::erase(EnabledRenderSettings(), this);
}

RenderSettings* RenderSettings::Current() {
  auto& list = EnabledRenderSettings();
  // Newest first, passing over those about to be destroyed, so an older one takes over at once.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (!(*it)->IsDestroyPending()) return *it;
  return nullptr;
}

void RenderSettings::Apply(const RenderSettings* s, Scene3D& scene) {
  if (s) {
    scene.light = s->light;
    scene.fog = s->fog;
    scene.sky = s->sky;
  } else {
    scene.light = Defaults().light;
    scene.fog = Fog{};
    scene.sky = Defaults().sky;
  }
  // The sun disc sits where the light comes from.
  scene.sky.sunDirection = scene.light.direction;
}

void RenderSettings::Read(FieldReader& r) {
  // Normalising a near-zero vector would divide by almost nothing, so only longer ones are scaled
  // to length 1.
  if (r.Get("sunDirection", light.direction) && glm::length(light.direction) > 1e-6f)
    light.direction = glm::normalize(light.direction);
  r.Get("sunColor", light.color);
  r.Get("ambient", light.ambient);
  r.Get("fog", fog.enabled);
  r.Get("fogColor", fog.color);
  r.Get("fogStart", fog.start);
  r.Get("fogEnd", fog.end);
  r.Get("sky", sky.enabled);
  r.Get("skyTop", sky.top);
  r.Get("skyHorizon", sky.horizon);
  r.Get("skyBottom", sky.bottom);
  r.Get("sunDisc", sky.sunColor);
}

}  // namespace engine
