/*
 * Turns a RenderFrame into a picture: the 3D scene is drawn into _target, resolved, overlaid with
 * the UI, then blitted to the screen. Create checks the GL version, constructs the object and runs
 * Init before handing it out. Render then drives the passes, which share the texture and mesh
 * caches and each set the GL state they need. A 3D view embedded in the UI comes back through
 * DrawView, called from inside the UI pass.
 */
#include "platform/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace platform {
namespace {
// GL errors are logged for the first few frames that have them, not forever.
constexpr int kMaxErrorReports = 8;
}  // namespace

// The texture cache queries GL as it is constructed, so the context must already be current here.
GlRenderer::GlRenderer(int samples, const engine::TextureRegistry& textures,
                       const engine::MeshRegistry& meshes)
    : _samples(samples), _textureCache(textures), _meshCache(meshes) {}

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string* error, int samples,
                                               const engine::TextureRegistry& textures,
                                               const engine::MeshRegistry& meshes) {
  // epoxy gives the version as ten times major plus minor, so 3.3 is 33 and a driver returning 21
  // is reported as 2.1.
  if (epoxy_gl_version() < 33) {
    const std::string why = "OpenGL 3.3 is needed, the driver offers " +
                            std::to_string(epoxy_gl_version() / 10) + "." +
                            std::to_string(epoxy_gl_version() % 10);
    engine::Log::Error("gl: " + why);
    if (error) *error = why;
    return nullptr;
  }
  std::unique_ptr<GlRenderer> renderer(new GlRenderer(samples, textures, meshes));
  if (!renderer->Init(error)) return nullptr;
  return renderer;
}

bool GlRenderer::Init(std::string* error) {
  if (!_sky.Init(error) || !_meshPass.Init(error) || !_sprites.Init(error) || !_ui.Init(error)) {
    return false;
  }
  GLint maxRenderbuffer = 0, maxViewport[2] = {0, 0};
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
  // The tightest limit wins. The floor of 1 keeps the clamp in UsableSize valid even if a query
  // leaves its zero in place.
  _maxSize = std::max(1, std::min({static_cast<int>(maxRenderbuffer), maxViewport[0],
                                   maxViewport[1], engine::kMaxTextureSize}));
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  engine::Log::Info(std::string("gl: ") + (renderer ? renderer : "?") + ", " +
                    (version ? version : "?"));
  while (glGetError() != GL_NO_ERROR) {
  }
  return true;
}

// Clamps each axis on its own, so the aspect ratio can change: with _maxSize at 8192, a request
// for 10000x500 gives 8192x500. The warning is logged once per renderer.
glm::ivec2 GlRenderer::UsableSize(glm::ivec2 requested) {
  const glm::ivec2 size = glm::clamp(requested, glm::ivec2(1), glm::ivec2(_maxSize));
  if (size != requested && !_warnedSize) {
    _warnedSize = true;
    engine::Log::Warning("gl: frame size " + std::to_string(requested.x) + "x" +
                         std::to_string(requested.y) + " is out of range; drawing " +
                         std::to_string(size.x) + "x" + std::to_string(size.y));
  }
  return size;
}

void GlRenderer::Render(const engine::RenderFrame& frame) {
  // A minimised window reports zero: nothing to draw, and not worth a warning.
  if (frame.size.x <= 0 || frame.size.y <= 0) return;
  const glm::ivec2 size = UsableSize(frame.size);
  _textureCache.Sweep();
  _meshCache.Sweep();
  if (!_target.Ensure(size, _samples)) return;

  _target.BindForDrawing();
  // glClear obeys the scissor box and the write masks, so a setting left over from earlier drawing
  // could keep part of the target from being cleared.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  const glm::vec4 c = frame.clearColor;
  glClearColor(c.r, c.g, c.b, c.a);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const engine::Scene3D& scene = frame.scene;
  if (scene.enabled) {
    // The sky writes no depth, so it has to come before the meshes. Blended meshes and sprites
    // follow the opaque ones because they mix with the colours already there.
    if (scene.sky.enabled) _sky.Draw(scene);
    _meshPass.DrawOpaque(scene, _meshCache, _textureCache);
    _meshPass.DrawTransparent(scene, _meshCache, _textureCache);
    _sprites.Draw(scene, _textureCache);
  }
  // Only the 3D view is multisampled; scissored UI stays exact to the pixel.
  _target.Resolve();
  _ui.Draw(frame.ui, size, _textureCache, [&](const engine::UIView3D& view, glm::ivec4 scissor) {
    DrawView(view, scissor, size);
  });
  glBindVertexArray(0);

  _target.BlitToScreen(_outputSize.x > 0 && _outputSize.y > 0 ? _outputSize : size);
  _hasFrame = true;
  CheckErrors();
}

// Runs in the middle of GlUIPass::Draw, which has already checked that view.scene is set and the
// scissor is not empty. The UI pass calls SetUp again afterwards, so the mesh pass may change
// program, blending and vertex array.
void GlRenderer::DrawView(const engine::UIView3D& view, glm::ivec4 scissor, glm::ivec2 size) {
  const glm::vec4 r = view.rect;
  if (!std::isfinite(r.x + r.y + r.z + r.w) || !(r.z >= 1.0f && r.w >= 1.0f)) return;
  // The whole widget rect is the viewport, so a clipped view is cut, not squeezed. The
  // scissor already keeps it inside the frame; the bounds only keep the numbers sane.
  const float limit = static_cast<float>(_maxSize);
  const GLint w = static_cast<GLint>(std::lround(std::min(r.z, limit)));
  const GLint h = static_cast<GLint>(std::lround(std::min(r.w, limit)));
  const GLint x = static_cast<GLint>(std::lround(std::clamp(r.x, -limit, limit)));
  const GLint top = static_cast<GLint>(std::lround(std::clamp(r.y, -limit, limit)));
  // Rects count down from the top, GL up from the bottom: in a frame 720 high, top 100 and height
  // 200 give y 420.
  glViewport(x, size.y - top - h, w, h);
  glEnable(GL_SCISSOR_TEST);
  glScissor(scissor.x, scissor.y, scissor.z, scissor.w);
  // The UI pass has depth writes off, which would make the clear below do nothing. Clearing depth
  // but not colour lets the view draw over the UI already beneath it.
  glDepthMask(GL_TRUE);
  glClearDepth(1.0);
  glClear(GL_DEPTH_BUFFER_BIT);
  _meshPass.DrawOpaque(*view.scene, _meshCache, _textureCache);
  _meshPass.DrawTransparent(*view.scene, _meshCache, _textureCache);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, size.x, size.y);
}

bool GlRenderer::ReadPixels(engine::Pixmap& out) {
  if (!_hasFrame) return false;
  return _target.Read(out);
}

// Errors are still drained once the report limit is reached; only the logging stops. All codes of
// a frame share one log line.
void GlRenderer::CheckErrors() {
  std::string codes;
  // glGetError can keep reporting on a lost context, so the loop is bounded.
  for (int guard = 0; guard < 16; ++guard) {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) break;
    char code[16];
    std::snprintf(code, sizeof(code), " 0x%04x", static_cast<unsigned>(error));
    codes += code;
  }
  if (!codes.empty() && _errorReports < kMaxErrorReports) {
    ++_errorReports;
    engine::Log::Warning("gl: errors this frame:" + codes);
  }
}

}  // namespace platform
