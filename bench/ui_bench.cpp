// UI costs per frame: hit-testing a busy screen and painting a large menu.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/UIDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UIPainter.h"
#include "game/GameReset.h"

namespace {

// Anchors and pivot all sit at the parent's top-left corner, so pos is the offset from that corner
// to the child's own; y is negative going down.
engine::GameObject* Rect(const std::string& name, engine::Transform* parent, glm::vec2 pos,
                         glm::vec2 size) {
  engine::GameObject* g = engine::GameObject::Create(name, parent);
  g->transform()->rect.anchorMin = g->transform()->rect.anchorMax = {0, 1};
  g->transform()->rect.pivot = {0, 1};
  g->transform()->rect.anchoredPosition = pos;
  g->transform()->rect.sizeDelta = size;
  return g;
}

engine::Canvas* MakeCanvas() {
  // The reset must come before the canvas is created, because it empties the world.
  game::ResetAllStaticState();
  auto* c = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
  c->Fit(1334, 750);
  return c;
}

// 25 panels of 20 buttons (an image each): 500 widgets.
void BM_HitTest500Widgets(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  engine::Canvas* c = MakeCanvas();
  for (int p = 0; p < 25; ++p) {
    // Column is p % 5 and row is p / 5: panel 7 lands in column 2, row 1, at {520, -150}. The last
    // panel ends at 1290 by 740, inside the 1334 by 750 canvas.
    engine::GameObject* panel =
        Rect("Panel", c->transform(),
             {static_cast<float>(p % 5) * 260, -static_cast<float>(p / 5) * 150}, {250, 140});
    for (int b = 0; b < 20; ++b) {
      // A step of 50 by 35 leaves gaps of 5 between buttons, so some test points fall on a panel
      // but miss its buttons.
      engine::GameObject* g =
          Rect("Button", panel->transform(),
               {static_cast<float>(b % 5) * 50, -static_cast<float>(b / 5) * 35}, {45, 30});
      g->AddComponent<engine::Image>();
      g->AddComponent<engine::Button>();
    }
  }
  auto& events = engine::EventSystem::Instance();
  // A fixed seed gives each run the same sequence of points, which keeps timings comparable.
  unsigned seed = 1;
  for (auto _ : state) {
    // Unsigned overflow wraps, so the step is well defined. Below, x uses the whole value and y
    // drops the low 12 bits, so the two don't simply move together.
    seed = seed * 1664525u + 1013904223u;
    const glm::vec2 at(static_cast<float>(seed % 1334), static_cast<float>((seed >> 12) % 750));
    benchmark::DoNotOptimize(events.Raycast(at));
  }
  engine::World::Instance().Reset();
}
BENCHMARK(BM_HitTest500Widgets);

// 100 list rows in a masked view, each a background, an icon and a label: 300 widgets.
void BM_Paint300WidgetMenu(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  engine::Canvas* c = MakeCanvas();
  engine::GameObject* view = Rect("View", c->transform(), {100, -50}, {1100, 650});
  view->AddComponent<engine::RectMask>();
  for (int i = 0; i < 100; ++i) {
    // Four columns of 25 rows. Row 99 sits at {825, -624} and ends at 1095 by 648, so all rows fit
    // inside the 1100 by 650 view.
    engine::GameObject* row =
        Rect("Row", view->transform(),
             {static_cast<float>(i % 4) * 275, -static_cast<float>(i / 4) * 26}, {270, 24});
    row->AddComponent<engine::Image>()->color = {0.2f, 0.2f, 0.25f, 0.9f};
    Rect("Icon", row->transform(), {2, -2}, {20, 20})->AddComponent<engine::Image>();
    auto* label = Rect("Label", row->transform(), {26, 0}, {240, 24})->AddComponent<engine::Text>();
    label->text = "Rifle upgrade " + std::to_string(i);
    label->fontSize = 18;
  }
  engine::UIDrawList out;
  engine::PaintUI(out, {1334, 750});  // warm: glyphs rasterised, layouts cached
  for (auto _ : state) {
    out.Clear();
    engine::PaintUI(out, {1334, 750});
    benchmark::DoNotOptimize(out.vertices.data());
  }
  // Two triangles of three indices make a quad, hence the division by 6.
  state.counters["quads"] = static_cast<double>(out.indices.size() / 6);
  engine::World::Instance().Reset();
}
BENCHMARK(BM_Paint300WidgetMenu);

}  // namespace
