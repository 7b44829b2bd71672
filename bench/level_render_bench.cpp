// One level frame as a player's machine makes it at 1280x720: the simulation, the 3D scene
// collected, the HUD painted and everything drawn by the GL renderer (software GL here). Level
// 40 of the bomb map sence_07, the dearest standard map, with its ten enemies and three allies
// kept alive and fighting. Reports the median and the 99th percentile over the frames.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchWindow.h"
#include "bench/LevelRun.h"
#include "engine/scene3d/SceneCollector.h"

namespace {

using benchlevel::LevelRun;

constexpr int kW = 1280, kH = 720;
constexpr int kRenderFrames = 60;  // 1 s of play a repetition

// The window and the level under way, made once: the warm-up takes minutes of simulated play,
// and repetitions go on with the same fight. Made after the world it fills, so it goes first
// at exit: the level is cleared while everything its parts talk to is still there.
struct Stage {
  std::unique_ptr<platform::SdlWindow> window;
  std::unique_ptr<LevelRun> run;
  benchlevel::Keeper keeper;
  std::string error;

  Stage() {
    window = benchwindow::Open(&error, kW, kH);
    if (!window) return;
    run = std::make_unique<LevelRun>("ChooseMapBtn8", 40);
    if (!run->loaded) {
      error = "level scene did not load";
      return;
    }
    const auto ready = [this] {
      keeper.Update();
      return LevelRun::Soldiers(true).size() >= 10 && LevelRun::Soldiers(false).size() >= 3;
    };
    if (!LevelRun::RunUntil(ready, 90.0)) {
      error = "the soldiers did not come";
      return;
    }
    LevelRun::RunUntil([] { return false; }, 2.0);
    keeper.Update();
  }
};

Stage& TheStage() {
  static Stage stage;
  return stage;
}

void BM_LevelFrameRendered(benchmark::State& state) {
  Stage& stage = TheStage();
  if (!stage.error.empty()) {
    state.SkipWithError(stage.error.c_str());
    return;
  }
  engine::Canvas::SetScreenSize(kW, kH);
  auto& world = engine::World::Instance();
  auto& renderer = stage.window->GetRenderer();
  engine::RenderFrame frame;
  frame.size = {kW, kH};
  frame.clearColor = {0.02f, 0.02f, 0.03f, 1.0f};
  benchlevel::FrameTimes times;
  times.Reserve(kRenderFrames);
  double meshes = 0.0;
  for (auto _ : state) {
    times.Start();
    engine::Input::NewFrame();
    world.BeginFrame(benchlevel::kStep);
    world.UpdateFrame();
    engine::CollectScene(world, frame.scene, float(kW) / float(kH));
    frame.ui.Clear();
    engine::PaintUI(frame.ui, frame.size);
    renderer.Render(frame);
    world.EndFrame();
    engine::AudioDevice::Current().Update(benchlevel::kStep);
    stage.window->Present();
    times.Stop();
    meshes += static_cast<double>(frame.scene.meshes.size());
    stage.keeper.Update();
  }
  state.counters["median_ms"] = times.Percentile(50);
  state.counters["p99_ms"] = times.Percentile(99);
  state.counters["meshes_avg"] = meshes / static_cast<double>(state.iterations());
  state.counters["fighting"] = LevelRun::Fighting();
}
BENCHMARK(BM_LevelFrameRendered)->Iterations(kRenderFrames)->Unit(benchmark::kMillisecond);

}  // namespace
