/*
 * Chooses width or height matching for a canvas from the screen's aspect, and offers the active
 * canvas's size and scale through static getters. OnEnable publishes the component in
 * g_defaultManager and OnDisable withdraws it. The getters go through that pointer on each call,
 * so their results follow whichever component was enabled last.
 */
#include "game/ui/UIAdaptation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/frame/GameConfig.h"

namespace game {
namespace {
engine::Ref<UIAdaptation> g_defaultManager;
}  // namespace

UIAdaptation* UIAdaptation::DefaultManager() { return g_defaultManager.get(); }

float UIAdaptation::Width() {
  auto* m = DefaultManager();
  return m ? m->transform()->RectSize().x : 0.0f;
}

float UIAdaptation::Height() {
  auto* m = DefaultManager();
  return m ? m->transform()->RectSize().y : 0.0f;
}

float UIAdaptation::ScaleFactor() {
  auto* m = DefaultManager();
  auto* canvas = m ? m->gameObject()->GetComponent<engine::Canvas>() : nullptr;
  // Falling back to 1 rather than 0 keeps a division by the factor defined.
  return canvas ? canvas->scaleFactor : 1.0f;
}

float UIAdaptation::MatchFor(float screenWidth, float screenHeight) {
  // Written as a negated comparison so that a NaN height is caught along with zero and negative
  // ones, before the division.
  if (!(screenHeight > 0.0f)) return 0.0f;  // no usable screen yet: keep the width match
  const float aspect = screenWidth / screenHeight;
  return aspect > GameConfig::standard_aspect ? 1.0f : 0.0f;
}

void UIAdaptation::OnEnable() { g_defaultManager = engine::Ref<UIAdaptation>(this); }

void UIAdaptation::OnDisable() {
  // Another adaptation may have been enabled since; its registration must survive this one being
  // disabled.
  if (g_defaultManager.get() == this) g_defaultManager.reset();
}

void UIAdaptation::Start() {
  auto* scaler = gameObject()->GetComponent<engine::CanvasScaler>();
  if (!scaler) {
    engine::Log::Warning("UIAdaptation on '" + gameObject()->name() + "' has no CanvasScaler");
    return;
  }
  const float w = engine::Canvas::ScreenWidth();
  const float h = engine::Canvas::ScreenHeight();
  scaler->matchWidthOrHeight = MatchFor(w, h);
  // The canvas fitted itself on waking, before the match changed.
  if (auto* canvas = gameObject()->GetComponent<engine::Canvas>()) canvas->Fit(w, h);
}

}  // namespace game
