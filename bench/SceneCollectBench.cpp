// Filling a frame's 3D scene from a level-sized world: 500 to 1500 renderers under a few levels
// of parents, a camera in the middle looking across them, effects in the air. Also the cost of
// posing a squad of soldier figures for a frame.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Effects.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/SceneCollector.h"
#include "game/GameReset.h"
#include "kit/visual/CamoSurfaces.h"
#include "kit/visual/SoldierFigure.h"

namespace {

void BuildLevel(int renderers) {
  game::ResetAllStaticState();
  auto* camObj = engine::GameObject::Create("Camera");
  camObj->SetTag("MainCamera");
  camObj->transform()->localPosition = {0, 1.7f, 0};
  camObj->AddComponent<engine::Camera>();
  // Blocks of eight pieces under a parent under a district, like a level's buildings.
  const char* meshes[] = {"box", "cylinder", "sphere", "plane"};
  const char* textures[] = {"concrete", "bricks", "crate", ""};
  int made = 0;
  for (int d = 0; made < renderers; ++d) {
    auto* district = engine::GameObject::Create("District");
    district->transform()->localPosition = {(d % 4) * 60.0f - 90.0f, 0, (d / 4) * 60.0f - 90.0f};
    for (int b = 0; b < 10 && made < renderers; ++b) {
      auto* block = engine::GameObject::Create("Block", district->transform());
      block->transform()->localPosition = {(b % 5) * 12.0f - 24.0f, 0, (b / 5) * 20.0f - 10.0f};
      block->transform()->SetLocalEulerAngles({0, b * 17.0f, 0});
      for (int p = 0; p < 8 && made < renderers; ++p, ++made) {
        auto* piece = engine::GameObject::Create("Piece", block->transform());
        piece->transform()->localPosition = {(p % 4) * 2.0f, (p / 4) * 2.0f, 0};
        auto* mr = piece->AddComponent<engine::MeshRenderer>();
        mr->mesh = meshes[p % 4];
        mr->texture = textures[(p + b) % 4];
        mr->size = {1.5f, 2.0f, 1.5f};
      }
    }
  }
  for (int i = 0; i < 300; ++i)
    engine::Effects::Instance().Sprite({i * 0.1f, 1, 5}, {0.3f, 0.3f}, {1, 1, 1, 1}, 100.0f);
}

// The scene object is declared outside the loop, so all passes fill the same one. Items processed
// count the renderers in the world, while "drawn" is the mesh count left by the last pass, so the
// two can differ.
void BM_CollectScene(benchmark::State& state) {
  BuildLevel(static_cast<int>(state.range(0)));
  engine::Scene3D scene;
  for (auto _ : state) {
    engine::CollectScene(engine::World::Instance(), scene, 16.0f / 9.0f);
    benchmark::DoNotOptimize(scene.meshes.data());
  }
  state.counters["drawn"] = static_cast<double>(scene.meshes.size());
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // Leaves no level or sprites behind for the next benchmark in this process.
  engine::World::Instance().Reset();
  engine::Effects::Instance().Clear();
}
BENCHMARK(BM_CollectScene)->Arg(500)->Arg(1500)->Unit(benchmark::kMicrosecond);

void BM_PoseSoldiers(benchmark::State& state) {
  game::ResetAllStaticState();
  kit::AddCamoSurfaces();  // as the game's start-up does
  auto& world = engine::World::Instance();
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* g = engine::GameObject::Create("Soldier");
    g->transform()->localPosition = {i * 1.5f, 0, 10};
    auto* f = g->AddComponent<kit::SoldierFigure>();
    f->faction = i % 2 ? 1 : 3;
    f->pose = static_cast<kit::NpcPose>(i % 4);
  }
  world.Tick(1.0f / 60.0f);  // builds the figures
  for (auto _ : state) world.Tick(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * count);
  world.Reset();
}
BENCHMARK(BM_PoseSoldiers)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
