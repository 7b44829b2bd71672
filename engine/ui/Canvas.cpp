/*
 * Holds one screen size in pixels for the whole program and turns it into each canvas's rectangle
 * in canvas units. Awake hands the stored size to Fit, which asks a CanvasScaler on the same
 * object for the scale, or uses 1 without one. SetScreenSize only stores the numbers, so a canvas
 * already awake keeps its rectangle until Fit runs again.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/res/FieldReader.h"

namespace engine {
namespace {
float g_screenW = Canvas::kReferenceWidth;
float g_screenH = Canvas::kReferenceHeight;
}  // namespace

void Canvas::SetScreenSize(float width, float height) {
  g_screenW = width;
  g_screenH = height;
}
float Canvas::ScreenWidth() { return g_screenW; }
float Canvas::ScreenHeight() { return g_screenH; }

void Canvas::Read(FieldReader& r) {
  int mode = static_cast<int>(renderMode);
  r.GetNamed("renderMode", mode,
             {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}});
  renderMode = static_cast<RenderMode>(mode);
  NF_FIELDS(r, sortingOrder, planeDistance);
}

void Canvas::Awake() {
  if (renderMode != RenderMode::WorldSpace) Fit(g_screenW, g_screenH);
}

void Canvas::Fit(float screenWidth, float screenHeight) {
  auto* scaler = gameObject()->GetComponent<CanvasScaler>();
  scaleFactor = scaler ? scaler->ScaleFor(screenWidth, screenHeight) : 1.0f;
  if (scaleFactor <= 0) scaleFactor = 1.0f;
  auto& r = transform()->rect;
  r.sizeFromCanvas = true;
  // The scale is pixels per canvas unit: a 2668 x 1500 screen at scale 2 gives 1334 x 750 units.
  r.sizeDelta = {screenWidth / scaleFactor, screenHeight / scaleFactor};
  r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
}

void CanvasScaler::Read(FieldReader& r) { NF_FIELDS(r, referenceResolution, matchWidthOrHeight); }

float CanvasScaler::ScaleFor(float w, float h) const {
  if (w <= 0 || h <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  const float lw = std::log2(w / referenceResolution.x);
  const float lh = std::log2(h / referenceResolution.y);
  // Blending logarithms lets opposite ratios cancel: twice the reference width and half its height
  // at 0.5 give 1 and -1, so the scale is 1; a plain average would give 1.25.
  return std::pow(2.0f, lw + (lh - lw) * matchWidthOrHeight);
}

}  // namespace engine
