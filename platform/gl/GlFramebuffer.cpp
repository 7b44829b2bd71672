/*
 * Manages a plain colour and depth target and, when samples are asked for, a multisampled one
 * beside it. Ensure comes first and builds them; a frame is then drawn after BindForDrawing and
 * passed through Resolve, which copies the multisampled colour into the plain target. BlitToScreen
 * and Read take their pixels from the plain target only, so with multisampling they need Resolve
 * to have run.
 */
#include "platform/gl/GlFramebuffer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace platform {

GlFramebuffer::~GlFramebuffer() { Release(); }

// GL ignores the name 0 in these deletes, so this works on a half-built or empty target and may be
// called repeatedly.
void GlFramebuffer::Release() {
  const GLuint fbos[2] = {_msFbo, _fbo};
  const GLuint rbs[4] = {_msColor, _msDepth, _color, _depth};
  glDeleteFramebuffers(2, fbos);
  glDeleteRenderbuffers(4, rbs);
  _msFbo = _msColor = _msDepth = _fbo = _color = _depth = 0;
  _size = {0, 0};
}

bool GlFramebuffer::Ensure(glm::ivec2 size, int samples) {
  // Compares the count asked for, not the one in use: if 16 was cut to 8, asking for 16 again must
  // not rebuild the target each frame.
  if (size == _size && samples == _requestedSamples && _fbo != 0) return true;
  // Asking again for what just failed would only repeat the error every frame.
  if (size == _failedSize && samples == _requestedSamples) return false;
  _requestedSamples = samples;
  _failedSize = {0, 0};
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  int use = std::clamp(samples, 0, static_cast<int>(maxSamples));
  // One sample would cost a second target and a resolve without smoothing anything.
  if (use == 1) use = 0;
  if (Create(size, use)) return true;
  if (use > 0) {
    engine::Log::Warning("gl: multisampled target refused; drawing without it");
    if (Create(size, 0)) return true;
  }
  engine::Log::Error("gl: cannot create a " + std::to_string(size.x) + "x" +
                     std::to_string(size.y) + " frame target");
  Release();
  // Set after Release, and cleared by the next attempt, which a different size or sample count
  // sets off.
  _failedSize = size;
  return false;
}

// Drops the old target before building, so a failure leaves none at all. The plain target is built
// even for multisampling, since Resolve needs somewhere to write.
bool GlFramebuffer::Create(glm::ivec2 size, int samples) {
  Release();
  auto storage = [&](GLuint rb, int n, GLenum format) {
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    if (n > 0) {
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, n, format, size.x, size.y);
    } else {
      glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    }
  };
  auto complete = [] {
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  };

  glGenFramebuffers(1, &_fbo);
  glGenRenderbuffers(1, &_color);
  glGenRenderbuffers(1, &_depth);
  storage(_color, 0, GL_RGBA8);
  storage(_depth, 0, GL_DEPTH24_STENCIL8);
  glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
  bool ok = complete();

  if (ok && samples > 0) {
    glGenFramebuffers(1, &_msFbo);
    glGenRenderbuffers(1, &_msColor);
    glGenRenderbuffers(1, &_msDepth);
    storage(_msColor, samples, GL_RGBA8);
    storage(_msDepth, samples, GL_DEPTH24_STENCIL8);
    glBindFramebuffer(GL_FRAMEBUFFER, _msFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _msColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              _msDepth);
    ok = complete();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  while (glGetError() != GL_NO_ERROR) ok = false;
  // A pending GL error counts as failure too, such as storage refused for lack of memory.
  if (!ok) {
    Release();
    return false;
  }
  _size = size;
  _samples = samples;
  return true;
}

void GlFramebuffer::BindForDrawing() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _msFbo != 0 ? _msFbo : _fbo);
  glViewport(0, 0, _size.x, _size.y);
}

void GlFramebuffer::Resolve() const {
  if (_msFbo != 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _msFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _fbo);
    // Resolving samples needs source and destination rectangles of the same size. Only colour is
    // copied; the plain target's depth is not filled from the multisampled one.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
  glViewport(0, 0, _size.x, _size.y);
}

void GlFramebuffer::BlitToScreen(glm::ivec2 outputSize) const {
  if (_fbo == 0 || outputSize.x <= 0 || outputSize.y <= 0) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // At equal size each pixel is copied exactly; otherwise scaling is smoothed.
  const GLenum filter = outputSize == _size ? GL_NEAREST : GL_LINEAR;
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, outputSize.x, outputSize.y, GL_COLOR_BUFFER_BIT,
                    filter);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool GlFramebuffer::Read(engine::Pixmap& out) const {
  if (_fbo == 0) return false;
  out.width = _size.x;
  out.height = _size.y;
  out.rgba.resize(static_cast<std::size_t>(_size.x) * static_cast<std::size_t>(_size.y) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  // Rows are packed without padding, matching the width * height * 4 bytes reserved above.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL delivers the bottom row first; flipping puts the top row first.
  engine::FlipRows(out.rgba.data(), out.width, out.height, 4);
  return true;
}

}  // namespace platform
