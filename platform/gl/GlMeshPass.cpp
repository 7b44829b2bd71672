/*
 * Draws a scene's meshes in two passes that share one shader program. Each pass picks its draws
 * into _order, sorts them, sets the GL state and the per-frame uniforms, then hands them to
 * DrawOne. Init must succeed before either pass runs, and DrawOpaque belongs before
 * DrawTransparent, which tests against the depth the opaque meshes leave behind.
 */
#include "platform/gl/GlMeshPass.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "platform/gl/GlShaderSources.h"
#include "platform/gl/GlUtil.h"

namespace platform {
namespace {
// Only the material colour's alpha decides; alpha in a texture does not move a mesh to the other
// pass.
bool IsTransparent(const engine::MeshDraw& d) { return d.material.color.a < 1.0f; }
}  // namespace

// Looks the uniform locations up once, after the build. A name the linked program lacks gives -1,
// which GL silently ignores when it is set.
bool GlMeshPass::Init(std::string* error) {
  if (!_program.Build(shaders::kMeshVertex, shaders::kMeshFragment, "mesh", error)) return false;
  GlProgram& p = _program;
  _loc.model = p.Uniform("uModel");
  _loc.viewProj = p.Uniform("uViewProj");
  _loc.normalMatrix = p.Uniform("uNormalMatrix");
  _loc.uvScale = p.Uniform("uUvScale");
  _loc.texture = p.Uniform("uTexture");
  _loc.color = p.Uniform("uColor");
  _loc.unlit = p.Uniform("uUnlit");
  _loc.emissive = p.Uniform("uEmissive");
  _loc.lightDir = p.Uniform("uLightDir");
  _loc.lightColor = p.Uniform("uLightColor");
  _loc.ambient = p.Uniform("uAmbient");
  _loc.fog = p.Uniform("uFog");
  _loc.fogColor = p.Uniform("uFogColor");
  _loc.fogStart = p.Uniform("uFogStart");
  _loc.fogEnd = p.Uniform("uFogEnd");
  _loc.cameraPos = p.Uniform("uCameraPos");
  _loc.opaque = p.Uniform("uOpaque");
  return true;
}

void GlMeshPass::SetFrameUniforms(const engine::Scene3D& scene, bool opaque) {
  const glm::mat4 viewProj = scene.camera.projection * scene.camera.view;
  const glm::vec3 lightDir = SafeDirection(scene.light.direction, {0.0f, -1.0f, 0.0f});
  // A view that flips one axis (+Z ahead, +X right) turns every winding around too.
  _viewMirrored = glm::determinant(glm::mat3(scene.camera.view)) < 0.0f;
  // Uniform calls act on the program in use, so this precedes them all.
  _program.Use();
  glUniformMatrix4fv(_loc.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform1i(_loc.texture, 0);
  glUniform3fv(_loc.lightDir, 1, glm::value_ptr(lightDir));
  glUniform3fv(_loc.lightColor, 1, glm::value_ptr(scene.light.color));
  glUniform3fv(_loc.ambient, 1, glm::value_ptr(scene.light.ambient));
  glUniform1i(_loc.fog, scene.fog.enabled ? 1 : 0);
  glUniform3fv(_loc.fogColor, 1, glm::value_ptr(scene.fog.color));
  glUniform1f(_loc.fogStart, scene.fog.start);
  glUniform1f(_loc.fogEnd, scene.fog.end);
  glUniform3fv(_loc.cameraPos, 1, glm::value_ptr(scene.camera.position));
  glUniform1i(_loc.opaque, opaque ? 1 : 0);
  // uTexture reads unit 0, so that unit is left active for the binds in DrawOne.
  glActiveTexture(GL_TEXTURE0);
}

void GlMeshPass::DrawOne(const engine::MeshDraw& draw, GlMeshCache& meshes,
                         GlTextureCache& textures) {
  const GLsizei count = meshes.Bind(draw.mesh);
  if (count == 0) return;
  const engine::Material& m = draw.material;
  // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2 halves
  // the normal's x. The model matrix must be invertible, so no axis may be scaled to zero.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(draw.model)));
  textures.Bind(m.texture);
  glUniformMatrix4fv(_loc.model, 1, GL_FALSE, glm::value_ptr(draw.model));
  glUniformMatrix3fv(_loc.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform2fv(_loc.uvScale, 1, glm::value_ptr(m.uvScale));
  glUniform4fv(_loc.color, 1, glm::value_ptr(m.color));
  glUniform1i(_loc.unlit, m.unlit ? 1 : 0);
  glUniform3fv(_loc.emissive, 1, glm::value_ptr(m.emissive));
  // A mirroring model matrix turns the winding around; keep culling the back.
  const bool mirrored = (glm::determinant(glm::mat3(draw.model)) < 0.0f) != _viewMirrored;
  // Two flips cancel out: a mirrored model in a mirrored view is back to counter-clockwise.
  glFrontFace(mirrored ? GL_CW : GL_CCW);
  // The null pointer is an offset of 0 into the index buffer recorded in the bound vertex array.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
}

void GlMeshPass::DrawOpaque(const engine::Scene3D& scene, GlMeshCache& meshes,
                            GlTextureCache& textures) {
  const auto& draws = scene.meshes;
  // Both passes reuse this list, which keeps its memory between frames.
  _order.clear();
  for (std::size_t i = 0; i < draws.size(); ++i) {
    if (!IsTransparent(draws[i])) _order.push_back(i);
  }
  if (_order.empty()) return;
  // Grouping by texture and mesh saves binds; depth testing makes order irrelevant.
  std::sort(_order.begin(), _order.end(), [&](std::size_t a, std::size_t b) {
    const auto& x = draws[a];
    const auto& y = draws[b];
    if (x.material.texture != y.material.texture) return x.material.texture < y.material.texture;
    return x.mesh < y.mesh;
  });
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  SetFrameUniforms(scene, true);
  for (std::size_t i : _order) DrawOne(draws[i], meshes, textures);
  // The last draw may have left clockwise winding set; this restores GL's default.
  glFrontFace(GL_CCW);
}

// Blending depends on order, so draws are sorted by the depth of their origins. The sort is
// stable: draws at equal depth keep their scene order and do not swap from frame to frame.
void GlMeshPass::DrawTransparent(const engine::Scene3D& scene, GlMeshCache& meshes,
                                 GlTextureCache& textures) {
  const auto& draws = scene.meshes;
  _order.clear();
  // Indexed by draw number like scene.meshes, not by place in _order, so it needs the full size.
  _depth.assign(draws.size(), 0.0f);
  for (std::size_t i = 0; i < draws.size(); ++i) {
    if (!IsTransparent(draws[i]) || draws[i].material.color.a <= 0.0f) continue;
    _order.push_back(i);
    // Column 3 of the model matrix is the mesh's origin. One at z -10 is drawn before one at -2;
    // parts of large or crossing meshes are not sorted among themselves.
    _depth[i] = (scene.camera.view * draws[i].model[3]).z;
  }
  if (_order.empty()) return;
  // View-space z is negative ahead of the camera: most negative (farthest) first.
  std::stable_sort(_order.begin(), _order.end(),
                   [&](std::size_t a, std::size_t b) { return _depth[a] < _depth[b]; });
  glEnable(GL_DEPTH_TEST);
  // Opaque meshes still hide these, but one see-through mesh must not block another behind it.
  glDepthMask(GL_FALSE);
  glEnable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that a solid background stays solid: 0.5 over 1 gives 0.5 + 1 *
  // 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  SetFrameUniforms(scene, false);
  for (std::size_t i : _order) DrawOne(draws[i], meshes, textures);
  glFrontFace(GL_CCW);
  // Depth clears obey this mask as well, so it must not stay off.
  glDepthMask(GL_TRUE);
}

}  // namespace platform
