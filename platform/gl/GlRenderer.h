#pragma once
// Draws engine frames with OpenGL 3.3 core. Each frame goes into an offscreen
// target, then is copied to the window's back buffer.
#include <memory>
#include <string>

#include "engine/render/MeshRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureRegistry.h"
#include "platform/gl/GlFramebuffer.h"
#include "platform/gl/GlMeshCache.h"
#include "platform/gl/GlMeshPass.h"
#include "platform/gl/GlSkyPass.h"
#include "platform/gl/GlSpritePass.h"
#include "platform/gl/GlTextureCache.h"
#include "platform/gl/GlUIPass.h"

namespace platform {

class GlRenderer : public engine::Renderer {
 public:
  // Needs a current GL 3.3 core context, which must outlive the renderer. Returns
  // nullptr and fills *error when the shaders do not build.
  static std::unique_ptr<GlRenderer> Create(
      std::string* error, int samples = 4,
      const engine::TextureRegistry& textures = engine::TextureRegistry::Global(),
      const engine::MeshRegistry& meshes = engine::MeshRegistry::Global());

  void Render(const engine::RenderFrame& frame) override;
  bool ReadPixels(engine::Pixmap& out) override;

  // Size of the window's drawable; the frame is stretched to it when they differ.
  // Unset (zero): the frame's own size.
  void SetOutputSize(glm::ivec2 size) { _outputSize = size; }

  std::size_t CachedTextureCount() const { return _textureCache.Size(); }
  std::size_t CachedMeshCount() const { return _meshCache.Size(); }
  int Samples() const { return _target.Samples(); }

 private:
  GlRenderer(int samples, const engine::TextureRegistry& textures,
             const engine::MeshRegistry& meshes);
  bool Init(std::string* error);
  glm::ivec2 UsableSize(glm::ivec2 requested);
  void CheckErrors();
  // A 3D view of the UI list, drawn where the UI pass meets it.
  void DrawView(const engine::UIView3D& view, glm::ivec4 scissor, glm::ivec2 size);

  int _samples;
  GlTextureCache _textureCache;
  GlMeshCache _meshCache;
  GlFramebuffer _target;
  GlSkyPass _sky;
  GlMeshPass _meshPass;
  GlSpritePass _sprites;
  GlUIPass _ui;
  glm::ivec2 _outputSize{0};
  int _maxSize = 4096;
  bool _hasFrame = false;
  bool _warnedSize = false;
  int _errorReports = 0;
};

}  // namespace platform
