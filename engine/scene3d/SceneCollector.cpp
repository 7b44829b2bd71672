/*
 * Builds the list of things to draw for one frame as the main camera sees it. CollectScene empties
 * the lists, sets the camera and look, then tests the active renderers' bounding spheres against
 * the view volume and adds a draw for those that may be visible. Effects are added last; without a
 * main camera the scene stays empty and disabled.
 */
#include "engine/scene3d/SceneCollector.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRegistry.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Effects.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RenderSettings.h"

namespace engine {
namespace {

// The six planes of the view volume, pointing inwards (ax + by + cz + d >= 0 inside).
struct Frustum {
  std::array<glm::vec4, 6> planes;
  explicit Frustum(const glm::mat4& m) {
    // glm indexes columns first, so r0 to r3 gather the matrix's rows. A point is inside when -w
    // <= x <= w, and likewise for y and z; for x that gives the planes r3 + r0 and r3 - r0.
    const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (auto& p : planes) {
      // Unit normals turn the plane value into a distance in world units, which SphereOutside can
      // compare with a radius.
      const float len = glm::length(glm::vec3(p));
      if (len > 0.0f) p /= len;
    }
  }
  bool SphereOutside(const glm::vec3& c, float radius) const {
    for (const auto& p : planes)
      if (glm::dot(glm::vec3(p), c) + p.w < -radius) return true;
    return false;
  }
};

}  // namespace

void CollectScene(World& /*world*/, Scene3D& scene, float aspect) {
  scene.meshes.clear();
  scene.billboards.clear();
  scene.lines.clear();
  Camera* cam = Camera::main();
  scene.enabled = cam != nullptr;
  if (!cam) return;
  scene.camera.view = cam->ViewMatrix();
  scene.camera.projection = cam->ProjectionMatrix(aspect);
  scene.camera.position = cam->transform()->position();
  RenderSettings::Apply(RenderSettings::Current(), scene);

  const Frustum frustum(scene.camera.projection * scene.camera.view);
  const MeshRegistry& meshes = MeshRegistry::Global();
  const auto& renderers = MeshRenderer::Active();
  scene.meshes.reserve(renderers.size());
  for (const MeshRenderer* r : renderers) {
    if (r->IsDestroyPending() || r->color.a <= 0.0f) continue;
    const MeshId id = r->meshId();
    const MeshEntry* entry = meshes.Get(id);
    if (!entry) continue;
    MeshDraw d;
    d.model = r->ModelMatrix();
    // Bounding sphere of the mesh's box, stretched by the largest axis scale.
    const glm::vec3 centre =
        glm::vec3(d.model * glm::vec4((entry->boundsMin + entry->boundsMax) * 0.5f, 1.0f));
    const float scale =
        std::max({glm::length(glm::vec3(d.model[0])), glm::length(glm::vec3(d.model[1])),
                  glm::length(glm::vec3(d.model[2]))});
    // A 1x1x1 box has radius 0.87; scaled by (1, 1, 3) it gets 2.6.
    const float radius = glm::length(entry->boundsMax - entry->boundsMin) * 0.5f * scale;
    if (frustum.SphereOutside(centre, radius)) continue;
    d.mesh = id;
    // Asked for only after the view test, so a renderer out of view does not make its texture
    // load.
    d.material = r->material();
    scene.meshes.push_back(d);
  }
  Effects::Instance().AppendTo(scene);
}

}  // namespace engine
