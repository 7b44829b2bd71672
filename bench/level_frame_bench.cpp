// One simulated level frame (AI, physics, missions, every component; nothing drawn) at
// level 40, once the fight is under way and kept going: the busiest standard map, and the
// big map with every one of its 26 enemies on the field at once.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/LevelRun.h"
#include "game/mission/GameControllerBigMap.h"

namespace {

using benchlevel::Keeper;
using benchlevel::LevelRun;

constexpr int kLevel = 40;
constexpr int kLevelFrames = 3000;  // 50 s of play

// Plays until `enemies` enemies and `allies` allies stand and most of them fight.
bool WarmUp(Keeper& keeper, int enemies, int allies) {
  const auto ready = [&] {
    keeper.Update();
    const int e = static_cast<int>(LevelRun::Soldiers(true).size());
    const int a = static_cast<int>(LevelRun::Soldiers(false).size());
    return e >= enemies && a >= allies && LevelRun::Fighting() * 2 >= e + a;
  };
  if (!LevelRun::RunUntil(ready, 90.0)) return false;
  LevelRun::RunUntil([] { return false; }, 2.0);  // a little longer: shots and hits in flight
  keeper.Update();
  return true;
}

void Measure(benchmark::State& state, Keeper& keeper) {
  benchlevel::FrameTimes times;
  times.Reserve(kLevelFrames);
  double fighting = 0.0;
  for (auto _ : state) {
    times.Start();
    LevelRun::Frame();
    times.Stop();
    fighting += LevelRun::Fighting();
    keeper.Update();
  }
  state.counters["median_ms"] = times.Percentile(50);
  state.counters["p99_ms"] = times.Percentile(99);
  state.counters["enemies"] = static_cast<double>(LevelRun::Soldiers(true).size());
  state.counters["allies"] = static_cast<double>(LevelRun::Soldiers(false).size());
  state.counters["fighting_avg"] = fighting / static_cast<double>(state.iterations());
}

// Standard maps: ten enemies and three allies at level 40 on the maps with ally templates.
void BM_LevelFrame(benchmark::State& state, const char* mapButton, int enemies, int allies) {
  LevelRun run(mapButton, kLevel);
  if (!run.loaded) {
    state.SkipWithError("level scene did not load");
    return;
  }
  Keeper keeper;
  if (!WarmUp(keeper, enemies, allies)) {
    state.SkipWithError("the fight did not start");
    return;
  }
  Measure(state, keeper);
}

// The big map lets only a few enemies stand at once; here all 26 of level 40 do.
void BM_BigMapFrame(benchmark::State& state) {
  LevelRun run("ChooseMapBtn9", kLevel);
  auto* big = game::GameControllerBigMap::Instance;
  if (!run.loaded || !big) {
    state.SkipWithError("big map scene did not load");
    return;
  }
  Keeper keeper;
  LevelRun::Frame();  // Start sets the mission numbers; the first wave comes 2 s later
  big->eachPerEnemy = big->enemiesCount;
  if (!WarmUp(keeper, big->enemiesCount, 1)) {
    state.SkipWithError("the fight did not start");
    return;
  }
  Measure(state, keeper);
}

// At level 40 ab, sence_01, sence_02, sence_06 and sence_07 all field ten enemies and three
// allies (sence_03/04 have no ally templates, the zombie map lets six stand at once). On ab
// nearly all of them are in a fight at any time; the bomb map sence_07 has the dearest frame.
BENCHMARK_CAPTURE(BM_LevelFrame, ab, "ChooseMapBtn1", 10, 3)
    ->Iterations(kLevelFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelFrame, sence_07, "ChooseMapBtn8", 10, 3)
    ->Iterations(kLevelFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BigMapFrame)->Iterations(kLevelFrames)->Unit(benchmark::kMillisecond);

}  // namespace
