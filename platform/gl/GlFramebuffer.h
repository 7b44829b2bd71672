#pragma once
// The offscreen target every frame is drawn into. Drawing offscreen keeps read-back
// exact even when the window is covered, and lets the frame be multisampled.
#include <epoxy/gl.h>

#include <glm/glm.hpp>

#include "engine/render/Pixmap.h"

namespace platform {

class GlFramebuffer {
 public:
  GlFramebuffer() = default;
  ~GlFramebuffer();
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;

  // (Re)creates the targets when size or sample count changed; false when the
  // driver rejects them even without multisampling.
  bool Ensure(glm::ivec2 size, int samples);
  void BindForDrawing() const;
  // Multisampled frames are resolved into the readable target, which stays bound
  // for drawing: the UI goes on after the resolve, pixel-exact.
  void Resolve() const;
  void BlitToScreen(glm::ivec2 outputSize) const;
  bool Read(engine::Pixmap& out) const;

  glm::ivec2 Size() const { return _size; }
  int Samples() const { return _samples; }

 private:
  bool Create(glm::ivec2 size, int samples);
  void Release();

  glm::ivec2 _size{0};
  glm::ivec2 _failedSize{0};
  int _samples = 0;
  int _requestedSamples = -1;
  GLuint _msFbo = 0, _msColor = 0, _msDepth = 0;
  GLuint _fbo = 0, _color = 0, _depth = 0;
};

}  // namespace platform
