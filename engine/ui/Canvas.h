#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// Root of a UI tree. Its rectangle is the screen in canvas units.
class Canvas : public Component {
  NF_COMPONENT(Canvas)
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  float planeDistance = 100.0f;
  float scaleFactor = 1.0f;

  void Read(FieldReader& r) override;
  void Awake() override;
  // Sets the canvas rectangle for a screen of this many pixels.
  void Fit(float screenWidth, float screenHeight);

  // The size the layouts are designed for.
  static constexpr float kReferenceWidth = 1334.0f;
  static constexpr float kReferenceHeight = 750.0f;
  // Screen size all canvases fit (the window's drawable size; headless runs
  // use the reference size).
  static void SetScreenSize(float width, float height);
  static float ScreenWidth();
  static float ScreenHeight();
};

class CanvasScaler : public Component {
  NF_COMPONENT(CanvasScaler)
 public:
  glm::vec2 referenceResolution{1334.0f, 750.0f};
  float matchWidthOrHeight = 0.0f;  // 0 matches width, 1 height
  void Read(FieldReader& r) override;
  // Canvas units per screen pixel, blending width and height matching in log
  // space as scalers do.
  float ScaleFor(float screenWidth, float screenHeight) const;
};

}  // namespace engine
