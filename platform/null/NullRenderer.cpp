/*
 * Counts frames and notes their mesh and batch totals without drawing; reading pixels back empties
 * the pixmap and fails.
 */
#include "platform/null/NullRenderer.h"

namespace platform {

void NullRenderer::Render(const engine::RenderFrame& frame) {
  ++_frames;
  _lastMeshes = frame.scene.enabled ? frame.scene.meshes.size() : 0;
  _lastBatches = frame.ui.batches.size();
}

bool NullRenderer::ReadPixels(engine::Pixmap& out) {
  out = engine::Pixmap{};
  return false;
}

}  // namespace platform
