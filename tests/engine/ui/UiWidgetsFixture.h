#pragma once
// UI tests: a world with canvases fitted to a known screen, quick ways to make rects and
// widgets, and the pointer fed straight into the event system.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/UIDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIPainter.h"
#include "tests/engine/res/ContentTest.h"

namespace engine::enginetest {

inline constexpr glm::ivec2 kScreen{1334, 750};

// Window pixel of a point given from the screen centre, y up: canvas units on a 1334x750
// canvas without a scaler.
inline glm::vec2 Px(float x, float y) {
  return {static_cast<float>(kScreen.x) / 2 + x, static_cast<float>(kScreen.y) / 2 - y};
}

class UiTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    _w = Canvas::ScreenWidth();
    _h = Canvas::ScreenHeight();
    Canvas::SetScreenSize(static_cast<float>(kScreen.x), static_cast<float>(kScreen.y));
    EventSystem::Instance().Reset();
  }
  void TearDown() override {
    if (InputField* f = InputField::Focused()) f->DeactivateInputField();
    EventSystem::Instance().Reset();
    Log::SetObserver({});
    Canvas::SetScreenSize(_w, _h);
    ContentTest::TearDown();
  }

  // A root canvas fitted to `screen`; a reference size adds a scaler.
  static Canvas* MakeCanvas(glm::vec2 screen = kScreen, glm::vec2 reference = {0, 0},
                            float match = 0.0f, int order = 0, const char* name = "Canvas") {
    GameObject* g = GameObject::Create(name);
    if (reference.x > 0) {
      auto* s = g->AddComponent<CanvasScaler>();
      s->referenceResolution = reference;
      s->matchWidthOrHeight = match;
    }
    auto* c = g->AddComponent<Canvas>();
    c->sortingOrder = order;
    c->Fit(screen.x, screen.y);
    return c;
  }

  // A rect under parent: centre anchors and pivot unless told.
  static GameObject* MakeRect(const char* name, Transform* parent, glm::vec2 pos, glm::vec2 size,
                              glm::vec2 anchorMin = {0.5f, 0.5f},
                              glm::vec2 anchorMax = {0.5f, 0.5f}, glm::vec2 pivot = {0.5f, 0.5f}) {
    GameObject* g = GameObject::Create(name, parent);
    RectData& r = g->transform()->rect;
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.pivot = pivot;
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    return g;
  }

  static Image* MakeImage(const char* name, Transform* parent, glm::vec2 pos, glm::vec2 size,
                          glm::vec4 color = glm::vec4(1.0f)) {
    auto* img = MakeRect(name, parent, pos, size)->AddComponent<Image>();
    img->color = color;
    return img;
  }

  static EventSystem& Events() { return EventSystem::Instance(); }
  static void Click(glm::vec2 px) {
    Events().PointerDown(EventSystem::kMouse, px);
    Events().PointerUp(EventSystem::kMouse, px);
  }

  static UIDrawList Paint(glm::ivec2 screen = kScreen) {
    UIDrawList out;
    PaintUI(out, screen);
    return out;
  }

  // Warning lines logged from now on.
  void WatchWarnings() {
    Log::SetObserver([this](Log::Level level, std::string_view text) {
      if (level == Log::Level::Warning) warnings.emplace_back(text);
      if (level == Log::Level::Error) errors.emplace_back(text);
    });
  }
  int WarningsWith(std::string_view part) const {
    int n = 0;
    for (auto& w : warnings) n += w.find(part) != std::string::npos;
    return n;
  }

  std::vector<std::string> warnings;

 private:
  float _w = 0, _h = 0;
};

}  // namespace engine::enginetest
