/*
 * Declares the pass that draws a scene's meshes with one shader program, using mesh and texture
 * caches that the caller passes in for each call.
 */
#pragma once
// Lit, fogged meshes: opaque ones first, then see-through ones far to near.
#include <string>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "platform/gl/GlMeshCache.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/GlTextureCache.h"

namespace platform {

class GlMeshPass {
 public:
  bool Init(std::string* error);
  void DrawOpaque(const engine::Scene3D& scene, GlMeshCache& meshes, GlTextureCache& textures);
  void DrawTransparent(const engine::Scene3D& scene, GlMeshCache& meshes, GlTextureCache& textures);

 private:
  void SetFrameUniforms(const engine::Scene3D& scene, bool opaque);
  void DrawOne(const engine::MeshDraw& draw, GlMeshCache& meshes, GlTextureCache& textures);

  GlProgram _program;
  struct Locations {
    GLint model = -1, viewProj = -1, normalMatrix = -1, uvScale = -1, texture = -1, color = -1,
          unlit = -1, emissive = -1, lightDir = -1, lightColor = -1, ambient = -1, fog = -1,
          fogColor = -1, fogStart = -1, fogEnd = -1, cameraPos = -1, opaque = -1;
  } _loc;
  // Indices into scene.meshes in drawing order, refilled by each pass.
  std::vector<std::size_t> _order;
  // View-space z per draw, used only by the see-through pass.
  std::vector<float> _depth;
  // Set with the frame uniforms and read by DrawOne to choose the front face.
  bool _viewMirrored = false;
};

}  // namespace platform
