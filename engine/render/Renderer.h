#pragma once
// What a back end does with a frame.
#include "engine/render/Pixmap.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Render(const RenderFrame& frame) = 0;
  // RGBA8 of the last frame, top row first. False when there is nothing to read.
  virtual bool ReadPixels(Pixmap& out) = 0;
};

}  // namespace engine
