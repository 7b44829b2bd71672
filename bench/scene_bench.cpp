// Cost of the frame walk itself: an empty scene, and the menu scene.
#include <benchmark/benchmark.h>

#include "app/GameApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/res/SceneFiles.h"
#include "game/GameReset.h"

namespace {

// Ticks the world singleton at a fixed 60 Hz step under three loads: nothing created, a given
// number of bare objects, and the Start scene. Each benchmark first resets the static state, so
// objects from an earlier one don't count, and does its setup before the timed loop.
void BM_EmptySceneFrame(benchmark::State& state) {
  game::ResetAllStaticState();
  for (auto _ : state) engine::World::Instance().Tick(1.0f / 60.0f);
}
BENCHMARK(BM_EmptySceneFrame);

void BM_ObjectsFrame(benchmark::State& state) {
  game::ResetAllStaticState();
  auto& w = engine::World::Instance();
  // No components are added, so the cost is that of the objects themselves.
  for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("Obj" + std::to_string(i));
  for (auto _ : state) w.Tick(1.0f / 60.0f);
  // Gives a rate in objects per second, comparable between 100 and 1000.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  w.Reset();
}
BENCHMARK(BM_ObjectsFrame)->Arg(100)->Arg(1000);

void BM_MenuSceneFrame(benchmark::State& state) {
  game::ResetAllStaticState();
  engine::Preferences prefs(":memory:");
  engine::Preferences::SetCurrent(&prefs);
  app::GameApp::RegisterAllComponents();
  engine::SceneManager::SetBuildList(app::GameApp::BuildList());
  engine::SceneManager::SetBuilder(engine::BuildSceneFromFile);
  engine::SceneManager::LoadNow("Start");
  for (auto _ : state) engine::World::Instance().Tick(1.0f / 60.0f);
  // The world is emptied while prefs is still current; the pointer is cleared afterwards, before
  // that local is destroyed.
  engine::World::Instance().Reset();
  engine::Preferences::SetCurrent(nullptr);
}
BENCHMARK(BM_MenuSceneFrame);

}  // namespace
