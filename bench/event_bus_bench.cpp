// Cost of one event reaching five listeners, on the string bus and the tween dispatcher.
#include <benchmark/benchmark.h>

#include <string>

#include "game/frame/EventManager.h"
#include "kit/tween/TweenEventDispatcher.h"

namespace {

// Shared by all four benchmarks, so their times compare at the same fan-out.
constexpr int kListeners = 5;

// Listeners are registered before the timed loop, so only triggering is measured. Each one adds 3,
// so a trigger raises the sum by 15; passing the sum to DoNotOptimize keeps that work from being
// dropped.
void BM_BusTrigger1(benchmark::State& state) {
  game::EventManager bus;
  int sum = 0;
  for (int i = 0; i < kListeners; ++i) {
    bus.AddEventListener("money", game::Listener<int>([&sum](int v) { sum += v; }, nullptr, i));
  }
  const std::string name = "money";
  for (auto _ : state) {
    bus.TriggerEvent(name, 3);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_BusTrigger1);

void BM_BusTrigger2(benchmark::State& state) {
  game::EventManager bus;
  int sum = 0;
  for (int i = 0; i < kListeners; ++i) {
    bus.AddEventListener(
        "pair", game::Listener<int, float>(
                    [&sum](int v, float f) { sum += v + static_cast<int>(f); }, nullptr, i));
  }
  // Built once here, so constructing the key string isn't timed.
  const std::string name = "pair";
  for (auto _ : state) {
    // The cast cuts 1.5 to 1, so each listener adds 4 and a trigger adds 20.
    bus.TriggerEvent(name, 3, 1.5f);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_BusTrigger2);

void BM_BusTrigger3(benchmark::State& state) {
  game::EventManager bus;
  std::size_t sum = 0;
  for (int i = 0; i < kListeners; ++i) {
    bus.AddEventListener(
        "map",
        game::Listener<const std::string&, int, bool>(
            [&sum](const std::string& s, int n, bool b) { sum += s.size() + n + b; }, nullptr, i));
  }
  const std::string name = "map";
  // A ready-made std::string binds to the listeners' const reference parameter; "Desert" gives 6 +
  // 2 + 1 = 9 per listener.
  const std::string scene = "Desert";
  for (auto _ : state) {
    bus.TriggerEvent(name, scene, 2, true);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_BusTrigger3);

// Here the event is picked by the integer 3 instead of a string, and listeners read the id from
// the event object rather than from typed arguments.
void BM_TweenDispatch(benchmark::State& state) {
  kit::TweenEventDispatcher dispatcher;
  int sum = 0;
  for (int i = 0; i < kListeners; ++i) {
    dispatcher.AddListener(3, [&sum](const kit::TweenEvent& e) { sum += e.id; });
  }
  for (auto _ : state) {
    dispatcher.Dispatch(3);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_TweenDispatch);

}  // namespace
