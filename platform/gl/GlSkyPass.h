/*
 * Owns the program and the attribute-less vertex array for one full-screen triangle; copying is
 * disabled because the destructor frees the GL names.
 */
#pragma once
// The gradient sky, drawn first behind everything.
#include <string>

#include "engine/render/RenderFrame.h"
#include "platform/gl/GlProgram.h"

namespace platform {

class GlSkyPass {
 public:
  GlSkyPass() = default;
  ~GlSkyPass();
  GlSkyPass(const GlSkyPass&) = delete;
  GlSkyPass& operator=(const GlSkyPass&) = delete;

  bool Init(std::string* error);
  void Draw(const engine::Scene3D& scene);

 private:
  GlProgram _program;
  GLuint _vao = 0;
  GLint _invViewProj = -1, _top = -1, _horizon = -1, _bottom = -1, _sunDir = -1, _sunColor = -1;
};

}  // namespace platform
