#pragma once
// Draws nothing: headless runs and tests that only need the frame built.
#include <cstdint>

#include "engine/render/Renderer.h"

namespace platform {

class NullRenderer : public engine::Renderer {
 public:
  void Render(const engine::RenderFrame& frame) override;
  bool ReadPixels(engine::Pixmap& out) override;

  std::uint64_t FrameCount() const { return _frames; }
  // What the last frame asked for, so tests can check it without pixels.
  std::size_t LastMeshCount() const { return _lastMeshes; }
  std::size_t LastUIBatchCount() const { return _lastBatches; }

 private:
  std::uint64_t _frames = 0;
  std::size_t _lastMeshes = 0;
  std::size_t _lastBatches = 0;
};

}  // namespace platform
