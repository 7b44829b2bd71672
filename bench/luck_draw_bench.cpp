// One menu frame while the lucky-draw wheel turns: the world's update (the highlight stepping
// round, the slots recoloured) and the UI painted into its draw list, at 1280x720, no GL.
// The frames of the blink and the received panel between draws are left out.
#include <benchmark/benchmark.h>

#include "app/GameApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/RenderFrame.h"
#include "engine/res/SceneFiles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIPainter.h"
#include "game/GameReset.h"
#include "game/data/WeaponManager.h"
#include "game/menus/LuckDraw.h"
#include "game/menus/LuckDrawPlane.h"
#include "game/ui/UIMainController.h"

namespace {

constexpr float kWheelStep = 1.0f / 60.0f;

void BM_LuckDrawWheelFrame(benchmark::State& state) {
  game::ResetAllStaticState();
  engine::Preferences prefs(":memory:");
  engine::Preferences::SetCurrent(&prefs);
  app::GameApp::RegisterAllComponents();
  engine::SceneManager::SetBuildList(app::GameApp::BuildList());
  engine::SceneManager::SetBuilder(engine::BuildSceneFromFile);
  engine::Canvas::SetScreenSize(1280, 720);
  auto* store = engine::GameObject::Create("WeaponManager");
  store->AddComponent<game::WeaponManager>();
  engine::DontDestroyOnLoad(store);
  engine::SceneManager::LoadNow("Start");
  auto& world = engine::World::Instance();
  world.Tick(kWheelStep);
  game::UIMainController::Instance()->HttpPush(game::UIType::LuckDrawPlane);
  world.Tick(kWheelStep);
  auto* plane = game::LuckDrawPlane::Instance();
  auto* wheel = plane ? plane->GetCurrentLuckDraw() : nullptr;
  if (!wheel) {
    state.SkipWithError("no lucky-draw wheel");
    return;
  }
  engine::RenderFrame frame;
  frame.size = {1280, 720};
  wheel->StartLuckDraw();
  for (auto _ : state) {
    if (!wheel->IsDrawing()) {
      state.PauseTiming();
      while (!plane->IsCanClosedRecievePlane()) world.Tick(kWheelStep);
      plane->OnClickedCloseRecievedBtn();
      wheel->StartLuckDraw();
      state.ResumeTiming();
    }
    world.Tick(kWheelStep);
    frame.ui.Clear();
    engine::PaintUI(frame.ui, frame.size);
    benchmark::DoNotOptimize(frame.ui);
  }
  world.Reset();
  engine::Preferences::SetCurrent(nullptr);
}
BENCHMARK(BM_LuckDrawWheelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
