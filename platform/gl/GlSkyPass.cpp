/*
 * Fills the frame with a sky gradient and sun by drawing a single triangle whose corners the
 * vertex shader makes up from gl_VertexID. Init builds the program and must succeed before Draw,
 * which sends the inverse camera matrix and the sky colours on every call.
 */
#include "platform/gl/GlSkyPass.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/gl/GlShaderSources.h"
#include "platform/gl/GlUtil.h"

namespace platform {

// _vao is still 0 when Init was not run or failed to build the program.
GlSkyPass::~GlSkyPass() {
  if (_vao != 0) glDeleteVertexArrays(1, &_vao);
}

bool GlSkyPass::Init(std::string* error) {
  if (!_program.Build(shaders::kSkyVertex, shaders::kSkyFragment, "sky", error)) return false;
  _invViewProj = _program.Uniform("uInvViewProj");
  _top = _program.Uniform("uTop");
  _horizon = _program.Uniform("uHorizon");
  _bottom = _program.Uniform("uBottom");
  _sunDir = _program.Uniform("uSunDir");
  _sunColor = _program.Uniform("uSunColor");
  // Core profile draws nothing without a vertex array, even one with no attributes.
  glGenVertexArrays(1, &_vao);
  return true;
}

void GlSkyPass::Draw(const engine::Scene3D& scene) {
  const engine::Sky& sky = scene.sky;
  const glm::mat4 viewProj = scene.camera.projection * scene.camera.view;
  const glm::mat4 inv = glm::inverse(viewProj);
  const glm::vec3 sun = SafeDirection(sky.sunDirection, {0.0f, -1.0f, 0.0f});

  // With the depth test and depth writes off, the cleared depth stays in place and meshes drawn
  // later cover the sky.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  _program.Use();
  glUniformMatrix4fv(_invViewProj, 1, GL_FALSE, glm::value_ptr(inv));
  glUniform3fv(_top, 1, glm::value_ptr(sky.top));
  glUniform3fv(_horizon, 1, glm::value_ptr(sky.horizon));
  glUniform3fv(_bottom, 1, glm::value_ptr(sky.bottom));
  glUniform3fv(_sunDir, 1, glm::value_ptr(sun));
  glUniform3fv(_sunColor, 1, glm::value_ptr(sky.sunColor));
  glBindVertexArray(_vao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace platform
