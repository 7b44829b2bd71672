// A whole menu frame as a player's machine makes it: world update, UI
// painting and the GL renderer at 1280x720 (software GL here). Reports the
// median and the 99th percentile over 600 frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/GameApp.h"
#include "bench/BenchWindow.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/res/SceneFiles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIPainter.h"
#include "game/GameReset.h"

namespace {

// Loads the Start scene once, then times 600 separate frames with a steady clock inside a single
// benchmark iteration, so percentiles can be taken over them. Component types, build list and
// scene builder are set before LoadNow. Each frame updates the world, paints the UI into a reused
// RenderFrame, renders it and presents the window.
void BM_MenuFrameRendered(benchmark::State& state) {
  game::ResetAllStaticState();
  std::string error;
  auto window = benchwindow::Open(&error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::Preferences prefs(":memory:");
  engine::Preferences::SetCurrent(&prefs);
  app::GameApp::RegisterAllComponents();
  engine::SceneManager::SetBuildList(app::GameApp::BuildList());
  engine::SceneManager::SetBuilder(engine::BuildSceneFromFile);
  engine::Canvas::SetScreenSize(1280, 720);
  engine::SceneManager::LoadNow("Start");
  auto& world = engine::World::Instance();
  engine::RenderFrame frame;
  frame.size = {1280, 720};
  std::vector<double> ms;
  engine::Pixmap sink;
  for (auto _ : state) {
    ms.clear();
    for (int i = 0; i < 600; ++i) {
      auto t0 = std::chrono::steady_clock::now();
      world.BeginFrame(1.0f / 60.0f);
      world.UpdateFrame();
      // The same RenderFrame serves all 600 frames, so last frame's quads are dropped before
      // painting.
      frame.ui.Clear();
      engine::PaintUI(frame.ui, frame.size);
      window->GetRenderer().Render(frame);
      world.EndFrame();
      window->Present();
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
  }
  std::sort(ms.begin(), ms.end());
  // With 600 sorted times this takes index 300, and p99 takes index 594, leaving five slower
  // frames above it.
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
  world.Reset();
  // prefs is a local, so the global pointer is cleared before it goes out of scope.
  engine::Preferences::SetCurrent(nullptr);
}
BENCHMARK(BM_MenuFrameRendered)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
