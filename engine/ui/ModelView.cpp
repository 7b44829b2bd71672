#include "engine/ui/ModelView.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/render/MeshRegistry.h"
#include "engine/res/FieldReader.h"
#include "engine/scene3d/MeshLibrary.h"

namespace engine {

void ModelView::Read(FieldReader& r) {
  NF_FIELDS(r, mesh, color, turnSpeed, facing, elevation, fieldOfView, fill);
}

void ModelView::ResetTurn() { _turnStart = Time::unscaledTime(); }

float ModelView::TurnDegrees() const {
  const double turned = (Time::unscaledTime() - _turnStart) * static_cast<double>(turnSpeed);
  return std::isfinite(turned) ? static_cast<float>(std::fmod(turned, 360.0)) : 0.0f;
}

std::shared_ptr<Scene3D> ModelView::BuildScene(glm::vec2 size) const {
  if (mesh.empty() || !(size.x >= 1.0f) || !(size.y >= 1.0f)) return nullptr;
  const MeshId id = MeshLibrary::Instance().Find(mesh);
  const MeshEntry* entry = MeshRegistry::Global().Get(id);
  if (!entry) return nullptr;

  // Centre the mesh, face it straight on, then turn it about the vertical.
  const glm::vec3 centre = (entry->boundsMin + entry->boundsMax) * 0.5f;
  const glm::vec3 half = glm::max((entry->boundsMax - entry->boundsMin) * 0.5f, glm::vec3(1e-3f));
  const glm::mat4 face = glm::mat4_cast(glm::quat(glm::radians(facing)));
  const glm::mat4 turn =
      glm::rotate(glm::mat4(1.0f), glm::radians(TurnDegrees()), glm::vec3(0, 1, 0));
  MeshDraw draw;
  draw.mesh = id;
  draw.model = turn * face * glm::translate(glm::mat4(1.0f), -centre);
  draw.material.color = color;

  // Extents of the faced box: around the vertical it sweeps a circle as it turns.
  glm::vec3 faced(0.0f);
  for (int axis = 0; axis < 3; ++axis) faced += glm::abs(glm::vec3(face[axis])) * half[axis];
  const float sweep = std::max(std::hypot(faced.x, faced.z), 1e-3f);
  const float aspect = size.x / size.y;
  const float fov = std::clamp(fieldOfView, 5.0f, 120.0f);
  const float tanV = std::tan(glm::radians(fov) * 0.5f), tanH = tanV * aspect;
  const float share = std::clamp(fill, 0.05f, 1.0f);
  // Far enough that the turning model stays inside at any angle: a point on the sweep circle
  // shows widest when its line of sight grazes the circle; the top and bottom show tallest
  // when the model's near side is as close as it comes (seen from above, the sweep adds height).
  const float up = glm::radians(std::clamp(elevation, -80.0f, 80.0f));
  const float c = std::cos(up), s = std::abs(std::sin(up));
  const float sideways = 1.0f / (tanH * share);
  const float distance =
      std::max(sweep * std::sqrt(1.0f + sideways * sideways),
               (faced.y * c + sweep * s) / (tanV * share) + sweep * c + faced.y * s);

  auto scene = std::make_shared<Scene3D>();
  scene->enabled = true;
  const glm::vec3 eye = glm::vec3(0.0f, std::sin(up), std::cos(up)) * distance;
  scene->camera.position = eye;
  scene->camera.view = glm::lookAt(eye, glm::vec3(0.0f), glm::vec3(0, 1, 0));
  scene->camera.projection = glm::perspective(glm::radians(fov), aspect, distance * 0.05f,
                                              distance + 2.0f * (sweep + faced.y));
  // A key light from the upper left, in front: the shop's guns are dark metal.
  scene->light.direction = glm::normalize(glm::vec3(0.5f, -0.7f, -0.6f));
  scene->light.color = glm::vec3(1.5f);
  scene->light.ambient = glm::vec3(0.65f);
  scene->meshes.push_back(draw);
  return scene;
}

}  // namespace engine
