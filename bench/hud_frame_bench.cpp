// Headless frames (world update and layouts, nothing drawn) of the in-level overlay and of
// the results window. The overlay lives in the level scene, so its frame is a level frame;
// its own cost is the difference to the same seeded run with the overlay switched off.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/LevelRun.h"
#include "engine/core/GameObject.h"
#include "game/hud/InputControl.h"
#include "game/hud/SimpleHUD.h"
#include "game/hud/UIFinish.h"
#include "game/mission/GameController.h"

namespace {

using benchlevel::LevelRun;

constexpr int kFrames = 2000;

void KeepGoing() {
  auto* gc = game::GameController::instance;
  if (!gc) return;
  gc->timeLeft = 100000;
  if (auto* p = gc->m_Player.get()) p->hitPoints = p->maximumHitPoints = 1e9f;
}

// Level 1 of the first map, played past the first wave: the clock, counters, crosshair and
// the player's controls all update every frame.
bool StartLevel(LevelRun& run) {
  if (!run.loaded || !game::GameController::instance) return false;
  return LevelRun::RunUntil(
      [] {
        KeepGoing();
        return !LevelRun::Soldiers(true).empty() && !LevelRun::Soldiers(false).empty();
      },
      30.0);
}

double RunFrames(benchmark::State& state, benchlevel::FrameTimes& times) {
  times.Reserve(kFrames);
  for (auto _ : state) {
    times.Start();
    LevelRun::Frame();
    times.Stop();
    KeepGoing();
  }
  return times.Percentile(50);
}

// state.range(0): 1 with the overlay, 0 with its root switched off before the first frame.
void BM_HudLevelFrame(benchmark::State& state) {
  LevelRun run("ChooseMapBtn1", 1);
  const bool withHud = state.range(0) != 0;
  auto* hud = engine::GameObject::Find("HUD");
  if (!hud || !hud->GetComponent<game::SimpleHUD>()) {
    state.SkipWithError("no HUD in the level scene");
    return;
  }
  if (!withHud) hud->SetActive(false);
  if (!StartLevel(run)) {
    state.SkipWithError("the level did not get going");
    return;
  }
  LevelRun::RunUntil([] { return false; }, 2.0);
  benchlevel::FrameTimes times;
  state.counters["median_ms"] = RunFrames(state, times);
  state.counters["p99_ms"] = times.Percentile(99);
  state.counters["enemies"] = static_cast<double>(LevelRun::Soldiers(true).size());
}
BENCHMARK(BM_HudLevelFrame)
    ->ArgName("hud")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

// The overlay's own work measured directly in the same level: after each whole frame (not
// timed), one more pass of the overlay's scripts and the player's controls, then the layouts.
void BM_HudScripts(benchmark::State& state) {
  LevelRun run("ChooseMapBtn1", 1);
  auto* hud = engine::GameObject::Find("HUD");
  if (!hud || !StartLevel(run)) {
    state.SkipWithError("the level did not get going");
    return;
  }
  std::vector<engine::Component*> parts;
  for (auto* c : hud->GetComponentsInChildren<engine::Component>()) parts.push_back(c);
  if (auto* gc = game::GameController::instance; gc && gc->m_Player)
    if (auto* input = gc->m_Player->gameObject()->GetComponent<game::InputControl>())
      parts.push_back(input);
  benchlevel::FrameTimes scripts, layouts;
  scripts.Reserve(kFrames);
  layouts.Reserve(kFrames);
  for (auto _ : state) {
    LevelRun::Frame();
    KeepGoing();
    scripts.Start();
    for (auto* c : parts)
      if (c->enabled()) c->Update();
    for (auto* c : parts)
      if (c->enabled()) c->LateUpdate();
    scripts.Stop();
    layouts.Start();
    engine::UpdateLayouts();  // every canvas of the scene, the overlay's among them
    layouts.Stop();
  }
  state.counters["scripts_median_ms"] = scripts.Percentile(50);
  state.counters["scripts_p99_ms"] = scripts.Percentile(99);
  state.counters["layouts_median_ms"] = layouts.Percentile(50);
  state.counters["components"] = static_cast<double>(parts.size());
}
BENCHMARK(BM_HudScripts)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

// The results window after a won level, its reward counting up; the count starts over
// whenever it arrives so that every measured frame counts.
void BM_ResultsFrame(benchmark::State& state) {
  LevelRun run("ChooseMapBtn1", 1);
  if (!StartLevel(run)) {
    state.SkipWithError("the level did not get going");
    return;
  }
  auto* gc = game::GameController::instance;
  gc->SetGameStatu(game::GameController::GameStatu::SUCCESS);
  gc->OnFinish(true);
  if (!LevelRun::RunUntil([] { return game::UIFinish::Instance() != nullptr; }, 10.0)) {
    state.SkipWithError("the results window did not open");
    return;
  }
  auto* finish = game::UIFinish::Instance();
  const int reward = finish->rewardCount > 0 ? finish->rewardCount : 1000;
  benchlevel::FrameTimes times;
  times.Reserve(kFrames);
  int restarts = 0;
  for (auto _ : state) {
    if (finish->currentReward == reward) {
      finish->currentReward = 0;
      finish->SetReward(reward, false);
      ++restarts;
    }
    times.Start();
    LevelRun::Frame();
    times.Stop();
  }
  state.counters["median_ms"] = times.Percentile(50);
  state.counters["p99_ms"] = times.Percentile(99);
  state.counters["countups"] = restarts;
}
BENCHMARK(BM_ResultsFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
